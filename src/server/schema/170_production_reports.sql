-- The report types of the production reports: the material issue (jxc_lingrep_set), the
-- material return (jxc_ltuirep_set), assembly and disassembly (jxc_zuchairep_set) and the
-- production receipt (jxc_scrkrep_set), one row per type as every definition table.
create table jxc_lingrep_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);
create table jxc_ltuirep_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);
create table jxc_zuchairep_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);
create table jxc_scrkrep_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);

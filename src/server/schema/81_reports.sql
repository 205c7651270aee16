-- The report-definition tables of the purchase and sales reports: one row per report
-- type (rep), its base SQL ending inside an open WHERE clause, the grouping tail
-- (groupstr), its template (frf, under rep/) and layout file (ini, under set/), the
-- grid positions summed in the footer (sum1..sum8, 0 for none) and whether it is
-- offered (bit_en). The delivery report adds the SQL run for exchange sales, POS sales
-- and all sales together.
create table jxc_cg_ydrep_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);
create table jxc_cg_rkrep_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);
create table jxc_cg_threp_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);
create table jxc_xs_ydrep_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);
create table jxc_xs_ckrep_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  sqlstr_hg varchar(4000), sqlstr_pos varchar(4000), sqlstr_zh varchar(4000),
  @REPORT_DEFINITION_TAIL@
);
create table jxc_xs_threp_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);

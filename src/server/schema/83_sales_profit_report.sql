-- The sales profit report's definitions: per type, one SQL text per source of sales
-- (sqlstr sales, sqlstr_th returns, sqlstr_hg exchange sales, sqlstr_pos POS sales) and
-- one over all of them (sqlstr_zh), each ending inside an open WHERE clause; baifen1 and
-- baifen2 are grid positions shown as percentages (0 for none). The other columns are
-- those of every report-definition table (81_reports.sql).
create table jxc_xs_lrrep_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  sqlstr_th varchar(4000), sqlstr_hg varchar(4000), sqlstr_pos varchar(4000), sqlstr_zh varchar(4000),
  baifen1 integer not null default 0, baifen2 integer not null default 0,
  @REPORT_DEFINITION_TAIL@
);

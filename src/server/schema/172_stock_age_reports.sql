-- The two fixed report types of the stock-age report (库龄报表) and the expiry report
-- (有效期表), each a window's one type. The stock-age SQL carries the marker the
-- conditions replace; the expiry SQL ends inside its WHERE clause.
create table jxc_kuling_rep_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);

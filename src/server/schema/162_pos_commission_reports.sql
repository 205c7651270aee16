-- POS sales as the tills record them (pos_zhu, pos_mx: the client never writes them; the
-- customer kid on the header, the goods, warehouse, attribute and people on the lines),
-- and the definitions of the commission report (gz_rep_set, over the sales and the goods'
-- commission parameters) and of the POS money report (pos_rep_set). A definition's base
-- SQL holds the word "tiaojian" where the window's condition and grouping tail go; norq 1
-- gives it the date range and the filters that need one.
create table pos_zhu (@GOODS_DOCUMENT_HEADER@, kid integer not null default 0);
create table pos_mx (@GOODS_DOCUMENT_LINE@);
create index pos_mx_dh on pos_mx (dh);
create table gz_rep_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  norq integer not null default 1,
  @REPORT_DEFINITION_TAIL@
);
create table pos_rep_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  norq integer not null default 1,
  @REPORT_DEFINITION_TAIL@
);

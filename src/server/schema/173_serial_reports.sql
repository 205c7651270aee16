-- The report types of the eight S/N reports, by the window's kind (初始化, 库存, 采购, 销售,
-- 其他, 领退, 产品入仓, 历程); a row is keyed by its kind and type together. Each SQL
-- carries the marker "tiaojian" where the conditions go, once in every part of a union.
create table jxc_xlh_rep_set (
  autoid @AUTOID@,
  kind varchar(30) not null,
  rep varchar(50) not null,
  sqlstr varchar(20000),
  @REPORT_DEFINITION_TAIL@
);

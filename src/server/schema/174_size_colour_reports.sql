-- The report types of the size-colour reports: the opening stock (jxc_cc_csh_rep_set, its
-- one type 初始化), purchases and sales by business kind (yw_kind: 订单, 入库 or 出库,
-- 退货; sales also POS and 换购), the size-colour stock (jxc_cc_kcsl_rep_set) and the other
-- receipts and issues, material issues and returns and production receipts by kind
-- (jxc_cc_ltqt_rep_set: 其他入库, 其他出库, 领用, 退还, 产品入仓).
create table jxc_cc_csh_rep_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);
create table jxc_cc_cg_rep_set (
  autoid @AUTOID@,
  yw_kind varchar(30) not null,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);
create table jxc_cc_xs_rep_set (
  autoid @AUTOID@,
  yw_kind varchar(30) not null,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);
create table jxc_cc_kcsl_rep_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);
create table jxc_cc_ltqt_rep_set (
  autoid @AUTOID@,
  kind varchar(30) not null,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);

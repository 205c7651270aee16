-- The other receipts and issues as one: each header and line with its kind (其他入库 or
-- 其他出库), for the report that shows either kind or both.
create view vjxc_qtchuru_zhu as
  select '其他入库' kind, dh, rq, zhaiyao, wid, uid, bit_en, churuid, bmid, sellid from jxc_qtru_zhu
  union all
  select '其他出库', dh, rq, zhaiyao, wid, uid, bit_en, churuid, bmid, sellid from jxc_qtchu_zhu;
create view vjxc_qtchuru_mx as
  select '其他入库' kind, autoid, dh, orderid, hid, ckid, hkid, bmid, sellid, h_sl, h_dj, h_je, h_pihao, h_yxrq,
         h_memo, old_dh
  from jxc_qtru_mx
  union all
  select '其他出库', autoid, dh, orderid, hid, ckid, hkid, bmid, sellid, h_sl, h_dj, h_je, h_pihao, h_yxrq, h_memo,
         old_dh
  from jxc_qtchu_mx;

-- The report types of the other receipt and issue report, by kind: 综合 (both), 其他入库
-- or 其他出库.
create table jxc_qtchururep_set (
  autoid @AUTOID@,
  kind varchar(30) not null,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);

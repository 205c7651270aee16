-- The stock reports. Their definitions: jxc_kucunrep_set, shared by the current-stock query
-- and the stock amount, stock history and in/out-balance reports, each window reading the
-- rows of its own kind; jxc_kucun_js_set, the stock warning's single row. Columns as in the
-- other report-definition tables (81_reports.sql).
create table jxc_kucunrep_set (
  autoid @AUTOID@,
  kind varchar(30) not null,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);
create table jxc_kucun_js_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);

-- Stock on hand, one row per source: each batch with stock left, and each issue that went
-- beyond the batches (negative). A ledger of long standing holds mostly used-up batches,
-- so the two partial indexes below hold only the rows this view reads, with every column
-- it reads: the current-stock reports cost what is on hand, not what ever moved.
create view vjxc_kucun_pici as
  select picino, hid, ckid, hkid, h_sl - h_sl_c kc_sl, (h_sl - h_sl_c) * h_dj kc_je, h_dj, h_pihao, h_scrq, h_yxrq
  from jxc_kucun where h_sl <> h_sl_c
  union all
  select picino, hid, ckid, hkid, -sl, -sl * h_dj, h_dj, null, null, null
  from jxc_kucun_xh where picino is null;
create index jxc_kucun_open on jxc_kucun (hid, ckid, hkid, h_sl, h_sl_c, h_dj, picino, h_pihao, h_scrq, h_yxrq)
  where h_sl <> h_sl_c;
create index jxc_kucun_xh_beyond on jxc_kucun_xh (hid, ckid, hkid, sl, h_dj) where picino is null;

-- The stock-posting document lines with what their headers say, by ledger kind: the
-- purchase receipt and return, the sales delivery and return, and the opening stock (one
-- row per line; its yw_kind is fixed).
create view vjxc_kucun_doc as
  select 'jxc_cg_rk' doc_kind, M.dh, M.orderid, ZH.rq, ZH.yw_kind, ZH.zhaiyao, ZH.wid, ZH.uid, M.bmid, M.sellid,
         M.h_memo, M.h_pihao, M.h_yxrq
  from jxc_cg_rk_mx M join jxc_cg_rk_zhu ZH on ZH.dh = M.dh
  union all
  select 'jxc_cg_th', M.dh, M.orderid, ZH.rq, ZH.yw_kind, ZH.zhaiyao, ZH.wid, ZH.uid, M.bmid, M.sellid,
         M.h_memo, M.h_pihao, M.h_yxrq
  from jxc_cg_th_mx M join jxc_cg_th_zhu ZH on ZH.dh = M.dh
  union all
  select 'jxc_xs_ck', M.dh, M.orderid, ZH.rq, ZH.yw_kind, ZH.zhaiyao, ZH.wid, ZH.uid, M.bmid, M.sellid,
         M.h_memo, M.h_pihao, M.h_yxrq
  from jxc_xs_ck_mx M join jxc_xs_ck_zhu ZH on ZH.dh = M.dh
  union all
  select 'jxc_xs_th', M.dh, M.orderid, ZH.rq, ZH.yw_kind, ZH.zhaiyao, ZH.wid, ZH.uid, M.bmid, M.sellid,
         M.h_memo, M.h_pihao, M.h_yxrq
  from jxc_xs_th_mx M join jxc_xs_th_zhu ZH on ZH.dh = M.dh
  union all
  select 'jxc_kucun_csh', dh, orderid, rq, '库存初始化', null, wid, uid, 0, sellid, null, h_pihao, h_yxrq
  from jxc_kucun_csh;

-- Every stock movement, dated by its document: a batch received (rk_*) and a quantity
-- issued (ck_*), sl signed (+ in, - out), at the batch's unit cost h_dj.
create view vjxc_kucun_his as
  select D.rq, B.hid, B.ckid, B.hkid, B.h_sl sl, B.h_sl rk_sl, B.h_sl * B.h_dj rk_je, 0 ck_sl, 0 ck_je, B.h_dj,
         B.picino, D.h_pihao, D.h_yxrq, B.doc_kind, B.dh, B.orderid, D.yw_kind, D.zhaiyao, D.wid, D.uid, D.bmid,
         D.sellid, D.h_memo
  from jxc_kucun B join vjxc_kucun_doc D on D.doc_kind = B.doc_kind and D.dh = B.dh and D.orderid = B.orderid
  union all
  select D.rq, X.hid, X.ckid, X.hkid, -X.sl, 0, 0, X.sl, X.sl * X.h_dj, X.h_dj,
         X.picino, D.h_pihao, D.h_yxrq, X.doc_kind, X.dh, X.orderid, D.yw_kind, D.zhaiyao, D.wid, D.uid, D.bmid,
         D.sellid, D.h_memo
  from jxc_kucun_xh X join vjxc_kucun_doc D on D.doc_kind = X.doc_kind and D.dh = X.dh and D.orderid = X.orderid;

-- Every row of the stock ledger records what the stock reports show of the document that
-- booked it: the document's date (doc_rq), business kind (yw_kind), summary, outlet and
-- maker, and its line's department, employee and memo; a consumption also its line's batch
-- number and expiry date. The stock history reads the ledger alone, so a kind that moves
-- stock shows in it without a change to any view. Rows booked before are filled from
-- their documents.
alter table jxc_kucun add column doc_rq @DATETIME@;
alter table jxc_kucun add column yw_kind varchar(30);
alter table jxc_kucun add column zhaiyao varchar(200);
alter table jxc_kucun add column wid integer;
alter table jxc_kucun add column uid integer;
alter table jxc_kucun add column bmid integer;
alter table jxc_kucun add column h_memo varchar(200);
alter table jxc_kucun_xh add column doc_rq @DATETIME@;
alter table jxc_kucun_xh add column yw_kind varchar(30);
alter table jxc_kucun_xh add column zhaiyao varchar(200);
alter table jxc_kucun_xh add column wid integer;
alter table jxc_kucun_xh add column uid integer;
alter table jxc_kucun_xh add column bmid integer;
alter table jxc_kucun_xh add column sellid integer;
alter table jxc_kucun_xh add column h_memo varchar(200);
alter table jxc_kucun_xh add column h_pihao varchar(50);
alter table jxc_kucun_xh add column h_yxrq @DATETIME@;

update jxc_kucun set doc_rq = D.rq, yw_kind = D.yw_kind, zhaiyao = D.zhaiyao, wid = D.wid, uid = D.uid,
       bmid = D.bmid, h_memo = D.h_memo
  from vjxc_kucun_doc D
 where D.doc_kind = jxc_kucun.doc_kind and D.dh = jxc_kucun.dh and D.orderid = jxc_kucun.orderid;
update jxc_kucun_xh set doc_rq = D.rq, yw_kind = D.yw_kind, zhaiyao = D.zhaiyao, wid = D.wid, uid = D.uid,
       bmid = D.bmid, sellid = D.sellid, h_memo = D.h_memo, h_pihao = D.h_pihao, h_yxrq = D.h_yxrq
  from vjxc_kucun_doc D
 where D.doc_kind = jxc_kucun_xh.doc_kind and D.dh = jxc_kucun_xh.dh and D.orderid = jxc_kucun_xh.orderid;

-- Every stock movement, dated by its document: a batch received (rk_*) and a quantity
-- issued (ck_*), sl signed (+ in, - out), at the batch's unit cost h_dj.
drop view vjxc_kucun_his;
drop view vjxc_kucun_doc;
create view vjxc_kucun_his as
  select B.doc_rq rq, B.hid, B.ckid, B.hkid, B.h_sl sl, B.h_sl rk_sl, B.h_sl * B.h_dj rk_je, 0 ck_sl, 0 ck_je, B.h_dj,
         B.picino, B.h_pihao, real_date(B.h_yxrq) h_yxrq, B.doc_kind, B.dh, B.orderid, B.yw_kind, B.zhaiyao, B.wid,
         B.uid, B.bmid, B.sellid, B.h_memo
  from jxc_kucun B
  union all
  select X.doc_rq, X.hid, X.ckid, X.hkid, -X.sl, 0, 0, X.sl, X.sl * X.h_dj, X.h_dj,
         X.picino, X.h_pihao, real_date(X.h_yxrq), X.doc_kind, X.dh, X.orderid, X.yw_kind, X.zhaiyao, X.wid,
         X.uid, X.bmid, X.sellid, X.h_memo
  from jxc_kucun_xh X;

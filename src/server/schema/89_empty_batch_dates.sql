-- A line saved without a production or expiry date stores the empty-date value
-- (real_date reads it as none). The views that show batch and line dates give them
-- through real_date, so the batch pop-up and the stock reports show no date, and a
-- date condition does not take the value for a day long past.
drop view vjxc_zl_ph;
create view vjxc_zl_ph as
  select B.hid, B.ckid, B.hkid, H.h_code, H.h_name, C.name ck_name, K.name hk_name,
         B.h_pihao, real_date(B.h_scrq) h_scrq, real_date(B.h_yxrq) h_yxrq, sum(B.h_sl - B.h_sl_c) kc_sl
  from jxc_kucun B
  join zl_hp H on H.autoid = B.hid
  join zl_ck C on C.autoid = B.ckid
  join zl_hk K on K.autoid = B.hkid
  where B.h_sl <> B.h_sl_c
  group by B.hid, B.ckid, B.hkid, H.h_code, H.h_name, C.name, K.name, B.h_pihao, real_date(B.h_scrq),
           real_date(B.h_yxrq);

drop view vjxc_kucun_pici;
create view vjxc_kucun_pici as
  select picino, hid, ckid, hkid, h_sl - h_sl_c kc_sl, (h_sl - h_sl_c) * h_dj kc_je, h_dj, h_pihao,
         real_date(h_scrq) h_scrq, real_date(h_yxrq) h_yxrq
  from jxc_kucun where h_sl <> h_sl_c
  union all
  select picino, hid, ckid, hkid, -sl, -sl * h_dj, h_dj, null, null, null
  from jxc_kucun_xh where picino is null;

drop view vjxc_kucun_his;
drop view vjxc_kucun_doc;
create view vjxc_kucun_doc as
  select 'jxc_cg_rk' doc_kind, M.dh, M.orderid, ZH.rq, ZH.yw_kind, ZH.zhaiyao, ZH.wid, ZH.uid, M.bmid, M.sellid,
         M.h_memo, M.h_pihao, real_date(M.h_yxrq) h_yxrq
  from jxc_cg_rk_mx M join jxc_cg_rk_zhu ZH on ZH.dh = M.dh
  union all
  select 'jxc_cg_th', M.dh, M.orderid, ZH.rq, ZH.yw_kind, ZH.zhaiyao, ZH.wid, ZH.uid, M.bmid, M.sellid,
         M.h_memo, M.h_pihao, real_date(M.h_yxrq)
  from jxc_cg_th_mx M join jxc_cg_th_zhu ZH on ZH.dh = M.dh
  union all
  select 'jxc_xs_ck', M.dh, M.orderid, ZH.rq, ZH.yw_kind, ZH.zhaiyao, ZH.wid, ZH.uid, M.bmid, M.sellid,
         M.h_memo, M.h_pihao, real_date(M.h_yxrq)
  from jxc_xs_ck_mx M join jxc_xs_ck_zhu ZH on ZH.dh = M.dh
  union all
  select 'jxc_xs_th', M.dh, M.orderid, ZH.rq, ZH.yw_kind, ZH.zhaiyao, ZH.wid, ZH.uid, M.bmid, M.sellid,
         M.h_memo, M.h_pihao, real_date(M.h_yxrq)
  from jxc_xs_th_mx M join jxc_xs_th_zhu ZH on ZH.dh = M.dh
  union all
  select 'jxc_kucun_csh', dh, orderid, rq, '库存初始化', null, wid, uid, 0, sellid, null, h_pihao, real_date(h_yxrq)
  from jxc_kucun_csh;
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

-- A view names its columns. PostgreSQL fixes the columns of a view that selects M.* when it is
-- made, so a column its tables gained later (canshu_kong) was missing there while SQLite,
-- which reads * at each query, had it. The views that selected * are made again with their
-- columns named, in the order they had.
drop view vjxc_zuchai_mb_mx;
drop view vjxc_zuchai_mx;
drop view v_zl_h_km;

create view vjxc_zuchai_mb_mx as
  select 'zeng' as mx_set, M.autoid, M.dh, M.orderid, M.orderid1, M.hid, M.jy_hjid, M.hkid, M.ckid, M.bmid,
    M.sellid, M.canshua, M.canshub, M.canshuc, M.canshud, M.canshue, M.canshuf, M.jy_h_bv, M.jy_h_sl, M.jy_h_dj,
    M.h_sl, M.h_dj, M.zk_bl, M.zk_dj, M.zk_je, M.h_je, M.T_lv, M.t_dj, M.t_je, M.HT_je, M.bit_zp, M.h_pihao,
    M.h_scrq, M.h_yxrq, M.h_memo, M.h_memo_cc, M.old_sl, M.old_dh, M.old_rq, M.fy_je, M.h_dj_zl, M.picino,
    M.canshu_kong
  from jxc_zuchai_mb_zeng_mx M
  union all select 'jian' as mx_set, M.autoid, M.dh, M.orderid, M.orderid1, M.hid, M.jy_hjid, M.hkid, M.ckid,
    M.bmid, M.sellid, M.canshua, M.canshub, M.canshuc, M.canshud, M.canshue, M.canshuf, M.jy_h_bv, M.jy_h_sl,
    M.jy_h_dj, M.h_sl, M.h_dj, M.zk_bl, M.zk_dj, M.zk_je, M.h_je, M.T_lv, M.t_dj, M.t_je, M.HT_je, M.bit_zp,
    M.h_pihao, M.h_scrq, M.h_yxrq, M.h_memo, M.h_memo_cc, M.old_sl, M.old_dh, M.old_rq, M.fy_je, M.h_dj_zl,
    M.picino, M.canshu_kong
  from jxc_zuchai_mb_jian_mx M;

create view vjxc_zuchai_mx as
  select 'zeng' as mx_set, M.autoid, M.dh, M.orderid, M.orderid1, M.hid, M.jy_hjid, M.hkid, M.ckid, M.bmid,
    M.sellid, M.canshua, M.canshub, M.canshuc, M.canshud, M.canshue, M.canshuf, M.jy_h_bv, M.jy_h_sl, M.jy_h_dj,
    M.h_sl, M.h_dj, M.zk_bl, M.zk_dj, M.zk_je, M.h_je, M.T_lv, M.t_dj, M.t_je, M.HT_je, M.bit_zp, M.h_pihao,
    M.h_scrq, M.h_yxrq, M.h_memo, M.h_memo_cc, M.old_sl, M.old_dh, M.old_rq, M.fy_je, M.h_dj_zl, M.picino,
    M.canshu_kong
  from jxc_zuchai_zeng_mx M
  union all select 'jian' as mx_set, M.autoid, M.dh, M.orderid, M.orderid1, M.hid, M.jy_hjid, M.hkid, M.ckid,
    M.bmid, M.sellid, M.canshua, M.canshub, M.canshuc, M.canshud, M.canshue, M.canshuf, M.jy_h_bv, M.jy_h_sl,
    M.jy_h_dj, M.h_sl, M.h_dj, M.zk_bl, M.zk_dj, M.zk_je, M.h_je, M.T_lv, M.t_dj, M.t_je, M.HT_je, M.bit_zp,
    M.h_pihao, M.h_scrq, M.h_yxrq, M.h_memo, M.h_memo_cc, M.old_sl, M.old_dh, M.old_rq, M.fy_je, M.h_dj_zl,
    M.picino, M.canshu_kong
  from jxc_zuchai_jian_mx M;

create view v_zl_h_km as
  select C.autoid, C.name, C.kmid_ru, C.kmid_chu, C.kmid_cun, C.kmid_tiao, C.kmid_zeng, C.kmid_zk,
    R.allname r_km, S.allname s_km, CU.allname c_km, T.allname t_km, Z.allname z_km, ZK.allname zk_km
  from zl_h_km C
  left outer join czl_km R on C.kmid_ru = R.autoid
  left outer join czl_km S on C.kmid_chu = S.autoid
  left outer join czl_km CU on C.kmid_cun = CU.autoid
  left outer join czl_km T on C.kmid_tiao = T.autoid
  left outer join czl_km Z on C.kmid_zeng = Z.autoid
  left outer join czl_km ZK on C.kmid_zk = ZK.autoid;

-- The unit cost of an incoming line's batches is their amount over their quantity; on
-- SQLite both are whole numbers when the quantities and costs are, and their quotient
-- was cut to a whole number (2 @ 5 and 3 @ 6 showed 5 instead of 5.6). The amount is
-- made a decimal first, which both engines divide alike.
drop view vrep_jiage_picino_dh;
drop view vjxc_pici_mx;
create view vjxc_pici_mx as
  select L.rep, L.table1, L.mxid, L.dh, L.rq, L.fp_no, L.bit_jz, L.k_side, L.kid,
         L.hid, L.h_sl, L.h_dj, L.h_je, L.t_lv, L.t_dj, B.h_pici_dj
  from (select '采购入库' rep, 'jxc_cg_rk_mx' table1, 'jxc_cg_rk' doc_kind, M.autoid mxid, M.orderid, ZH.dh, ZH.rq,
               ZH.fp_no, ZH.bit_jz, 'G' k_side, ZH.kid, M.hid, M.h_sl, M.h_dj, M.h_je, M.T_lv t_lv, M.t_dj
        from jxc_cg_rk_mx M join jxc_cg_rk_zhu ZH on ZH.dh = M.dh
        union all
        select '销售退货', 'jxc_xs_th_mx', 'jxc_xs_th', M.autoid, M.orderid, ZH.dh, ZH.rq,
               ZH.fp_no, ZH.bit_jz, 'K', ZH.kid, M.hid, M.h_sl, M.h_dj, M.h_je, M.T_lv, M.t_dj
        from jxc_xs_th_mx M join jxc_xs_th_zhu ZH on ZH.dh = M.dh
        union all
        select '库存初始化', 'jxc_kucun_csh', 'jxc_kucun_csh', S.autoid, S.orderid, S.dh, S.rq,
               null, S.bit_jz, null, null, S.hid, S.h_sl, S.h_dj, S.h_je, 0, 0
        from jxc_kucun_csh S) L
  join (select doc_kind, dh, orderid,
               case when sum(h_sl) <> 0 then sum(h_sl * h_dj) * 1.0 / sum(h_sl) else max(h_dj) end h_pici_dj
        from jxc_kucun group by doc_kind, dh, orderid) B
    on B.doc_kind = L.doc_kind and B.dh = L.dh and B.orderid = L.orderid;
create view vrep_jiage_picino_dh as
  select distinct dh, rq from vjxc_pici_mx;

-- The one type of the batch cost-price change: every incoming line with its batch cost,
-- its document's partner (supplier or customer) as K; the window's condition goes where
-- the marker word stands. No footer shows, so the sums only name the quantity and amount.
insert into pici_tiaojia_set (rep, sqlstr, groupstr, frf, ini, sum1, sum2, sum3, sum4, sum5, sum6, sum7, sum8)
values ('批次调价', 'select ZH.rep, K.k_name, ZH.dh, date120(ZH.rq) rq, H.h_code, H.h_name, H.h_xh, ZH.h_sl, ZH.h_dj, ZH.h_je, ZH.h_pici_dj, ZH.t_lv, ZH.t_dj, ZH.table1, ZH.mxid from vjxc_pici_mx ZH join zl_hp H on H.autoid=ZH.hid left join (select ''G'' k_side, autoid, K_code k_code, K_name k_name, K_shouji k_shouji from zl_qy_gys union all select ''K'', autoid, K_code, K_name, K_shouji from zl_qy_kehu) K on K.k_side=ZH.k_side and K.autoid=ZH.kid where 1=1 tiaojian order by ZH.rq, ZH.dh, ZH.mxid', '', 'PICI_TIAOJIA.frf', 'pici_tiaojia.ini', 7, 9, 0, 0, 0, 0, 0, 0);

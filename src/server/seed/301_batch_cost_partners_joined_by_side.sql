-- PostgreSQL: the batch cost change names a line's supplier and a line's customer by two
-- joins, each taken only for its side, and the window's filters read them under the old name
-- (K) through a lateral select. Joined to the union of both lists by side and key, the
-- planner sorted a year's 168,000 lines by partner to merge them with it, besides the sorts
-- that group and order them. A line without a partner shows none as before; the rows, their
-- order and their figures are the same. A definition that no longer holds the shipped text
-- is left as it is.
-- postgres only
update pici_tiaojia_set
   set sqlstr = 'select ZH.rep, K.k_name, ZH.dh, date120(ZH.rq) rq, H.h_code, H.h_name, H.h_xh, ZH.h_sl, ZH.h_dj, ZH.h_je, ZH.h_pici_dj, ZH.t_lv, ZH.t_dj, ZH.table1, ZH.mxid from vjxc_pici_mx ZH join zl_hp H on H.autoid=ZH.hid left join zl_qy_gys KG on ZH.k_side=''G'' and KG.autoid=ZH.kid left join zl_qy_kehu KK on ZH.k_side=''K'' and KK.autoid=ZH.kid cross join lateral (select case when KG.autoid is not null then ''G'' when KK.autoid is not null then ''K'' end k_side, coalesce(KG.autoid, KK.autoid) autoid, case when KG.autoid is not null then KG.K_code else KK.K_code end k_code, case when KG.autoid is not null then KG.K_name else KK.K_name end k_name, case when KG.autoid is not null then KG.K_shouji else KK.K_shouji end k_shouji) K where 1=1 tiaojian order by ZH.rq, ZH.dh, ZH.mxid'
 where rep = '批次调价'
   and sqlstr = 'select ZH.rep, K.k_name, ZH.dh, date120(ZH.rq) rq, H.h_code, H.h_name, H.h_xh, ZH.h_sl, ZH.h_dj, ZH.h_je, ZH.h_pici_dj, ZH.t_lv, ZH.t_dj, ZH.table1, ZH.mxid from vjxc_pici_mx ZH join zl_hp H on H.autoid=ZH.hid left join (select ''G'' k_side, autoid, K_code k_code, K_name k_name, K_shouji k_shouji from zl_qy_gys union all select ''K'', autoid, K_code, K_name, K_shouji from zl_qy_kehu) K on K.k_side=ZH.k_side and K.autoid=ZH.kid where 1=1 tiaojian order by ZH.rq, ZH.dh, ZH.mxid';

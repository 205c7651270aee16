-- PostgreSQL: the commission over all time sums each document's lines per employee as the
-- index that holds their figures gives them, in document order, and groups them as they come.
-- Given the choice, the planner split the lines among parallel workers, each sorting its
-- share on disk by document before summing, and merged the workers' sums again (by psql at
-- load 6: 0.64-0.70 s, against 0.51-0.52 s in index order). An aggregate with an ORDER BY
-- cannot be split among workers, so the employee's name (one per employee, whichever
-- aggregate reads it) is read through one. The rows and their figures are the same. The
-- dated type keeps its text: its range narrows the documents it reads first. A definition
-- that no longer holds the shipped text is left as it is.
-- postgres only
update gz_rep_set set sqlstr = 'select P.y_name, count(distinct P.dh) djs, sum(P.h_sl) h_sl, sum(P.h_je) h_je, sum(P.lr_je) lr_je, sum(P.tc_lr) tc_lr, sum(P.tc_sl) tc_sl, sum(P.tc_jg) tc_jg, sum(P.tc_lr+P.tc_sl+P.tc_jg) tc_je from (select ZH.dh, max(Y.y_name order by Y.y_name) y_name, sum(M.h_sl) h_sl, sum(M.h_je) h_je, sum(M.h_je-M.ck_cb_je) lr_je, sum((M.h_je-M.ck_cb_je)*H.gz_lr_bv) tc_lr, sum(M.h_sl*H.gz_sl_tc) tc_sl, sum(M.h_je*case sign(M.zk_dj-nullif(cast(nullif(trim(H.gz_jg_base), '''') as numeric), 0)) when 1 then H.gz_jg_g_bv when -1 then H.gz_jg_d_bv else H.gz_jg_bv end) tc_jg from jxc_xs_ck_zhu ZH join jxc_xs_ck_mx M on M.dh=ZH.dh join zl_hp H on H.autoid=M.hid join csys_wd W on W.autoid=ZH.wid join zl_yg Y on Y.autoid=M.sellid where ZH.bit_en=1 tiaojian group by ZH.dh, M.sellid) P group by P.y_name order by P.y_name'
where rep = '工资累计表' and groupstr = ''
  and sqlstr = 'select P.y_name, count(distinct P.dh) djs, sum(P.h_sl) h_sl, sum(P.h_je) h_je, sum(P.lr_je) lr_je, sum(P.tc_lr) tc_lr, sum(P.tc_sl) tc_sl, sum(P.tc_jg) tc_jg, sum(P.tc_lr+P.tc_sl+P.tc_jg) tc_je from (select ZH.dh, max(Y.y_name) y_name, sum(M.h_sl) h_sl, sum(M.h_je) h_je, sum(M.h_je-M.ck_cb_je) lr_je, sum((M.h_je-M.ck_cb_je)*H.gz_lr_bv) tc_lr, sum(M.h_sl*H.gz_sl_tc) tc_sl, sum(M.h_je*case sign(M.zk_dj-nullif(cast(nullif(trim(H.gz_jg_base), '''') as numeric), 0)) when 1 then H.gz_jg_g_bv when -1 then H.gz_jg_d_bv else H.gz_jg_bv end) tc_jg from jxc_xs_ck_zhu ZH join jxc_xs_ck_mx M on M.dh=ZH.dh join zl_hp H on H.autoid=M.hid join csys_wd W on W.autoid=ZH.wid join zl_yg Y on Y.autoid=M.sellid where ZH.bit_en=1 tiaojian group by ZH.dh, M.sellid) P group by P.y_name order by P.y_name';

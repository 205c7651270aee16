-- The commission report takes each delivery line's cost from the line (ck_cb_je, kept by
-- the ledger) instead of adding up the line's issue rows of the ledger for every line it
-- reads: 工资累计表 reads every delivery ever kept. The figures are the same. A type whose
-- text no longer holds the shipped one is left as it is.
update gz_rep_set set sqlstr = replace(sqlstr,
  'join (select L.*, (select coalesce(sum(X.sl*X.h_dj), 0) from jxc_kucun_xh X where X.doc_kind=''jxc_xs_ck'' and X.dh=L.dh and X.orderid=L.orderid) cb_je from jxc_xs_ck_mx L) M on M.dh=ZH.dh',
  'join (select L.*, L.ck_cb_je cb_je from jxc_xs_ck_mx L) M on M.dh=ZH.dh')
where rep in ('工资汇总表', '工资明细表', '工资累计表');

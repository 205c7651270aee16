-- On PostgreSQL the sales profit reads what each delivery line cost from the line itself
-- (ck_cb_je, the ledger's own sum of the line's issue rows, kept by the ledger's triggers),
-- as the commission does, rather than summing the ledger per line: PostgreSQL worked a
-- line's cost out for every delivery line ever sold before the date range narrowed them.
-- SQLite keeps the sum, which lets it fold the lines of all sources into the range's
-- documents and cost only those. The figures are the same. A text that no longer holds the
-- shipped one is left as it is.
-- postgres only
update jxc_xs_lrrep_set set
  sqlstr = replace(sqlstr, '(select coalesce(sum(X.sl*X.h_dj), 0) from jxc_kucun_xh X where X.doc_kind=''jxc_xs_ck'' and X.dh=L.dh and X.orderid=L.orderid) cb_je', 'L.ck_cb_je cb_je'),
  sqlstr_th = replace(sqlstr_th, '(select coalesce(sum(X.sl*X.h_dj), 0) from jxc_kucun_xh X where X.doc_kind=''jxc_xs_ck'' and X.dh=L.dh and X.orderid=L.orderid) cb_je', 'L.ck_cb_je cb_je'),
  sqlstr_hg = replace(sqlstr_hg, '(select coalesce(sum(X.sl*X.h_dj), 0) from jxc_kucun_xh X where X.doc_kind=''jxc_xs_ck'' and X.dh=L.dh and X.orderid=L.orderid) cb_je', 'L.ck_cb_je cb_je'),
  sqlstr_pos = replace(sqlstr_pos, '(select coalesce(sum(X.sl*X.h_dj), 0) from jxc_kucun_xh X where X.doc_kind=''jxc_xs_ck'' and X.dh=L.dh and X.orderid=L.orderid) cb_je', 'L.ck_cb_je cb_je'),
  sqlstr_zh = replace(sqlstr_zh, '(select coalesce(sum(X.sl*X.h_dj), 0) from jxc_kucun_xh X where X.doc_kind=''jxc_xs_ck'' and X.dh=L.dh and X.orderid=L.orderid) cb_je', 'L.ck_cb_je cb_je');

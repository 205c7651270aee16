-- A sales profit line's cost is the one its delivery line keeps (ck_cb_je: the sum of the
-- line's issue rows in the ledger, kept by the ledger's triggers in the transaction that
-- writes them), where each line summed its issue rows again; a line's figures are the same.
-- Summing them again three times a line (once for each column that shows the cost) took
-- most of a year's detail list, and on PostgreSQL it made the statement look dear enough to
-- be compiled before it ran. A type whose text was changed keeps the text it has.
update jxc_xs_lrrep_set set
  sqlstr = replace(sqlstr,
    'L.*, (select coalesce(sum(X.sl*X.h_dj), 0) from jxc_kucun_xh X where X.doc_kind=''jxc_xs_ck'' and X.dh=L.dh and X.orderid=L.orderid) cb_je from jxc_xs_ck_mx L',
    'L.*, L.ck_cb_je cb_je from jxc_xs_ck_mx L'),
  sqlstr_pos = replace(sqlstr_pos,
    'L.*, (select coalesce(sum(X.sl*X.h_dj), 0) from jxc_kucun_xh X where X.doc_kind=''jxc_xs_ck'' and X.dh=L.dh and X.orderid=L.orderid) cb_je from jxc_xs_ck_mx L',
    'L.*, L.ck_cb_je cb_je from jxc_xs_ck_mx L');

-- The summaries' combined text joins the sales' and the returns' headers, taken together, to
-- their lines, taken together. SQLite splits that join into one for each pair of sources, each
-- reading the range's headers by date and their lines by document, only while the lines'
-- two sources give their cost columns the same affinity: a column's own (ck_cb_je) would
-- stop it and read every line ever sold; +ck_cb_je, an expression, has none, as the returns'
-- subquery has none. PostgreSQL, given the line's cost as a column, reads every line and
-- looks up each one's header, so there the text keeps summing the issue rows of the range's
-- lines.
-- sqlite only
update jxc_xs_lrrep_set set
  sqlstr_zh = replace(sqlstr_zh,
    '1 fx, (select coalesce(sum(X.sl*X.h_dj), 0) from jxc_kucun_xh X where X.doc_kind=''jxc_xs_ck'' and X.dh=L.dh and X.orderid=L.orderid) cb_je from jxc_xs_ck_mx L',
    '1 fx, +L.ck_cb_je cb_je from jxc_xs_ck_mx L');

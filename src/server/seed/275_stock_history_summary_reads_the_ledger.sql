-- The stock history summary reads the range's movements from the ledger's two tables, not
-- through the stock history view: the view works out, for every row, columns the summary
-- never shows (the expiry day among them), and on SQLite, inside the summary's union with
-- the opening rows, it is read as a subquery of its own that does so for each of a year's
-- rows. The rows, their dates, batches, batch numbers and memos (what the window's filters
-- test) and their figures are those the view gives. A definition that no longer holds the
-- shipped text is left as it is.
update jxc_kucunrep_set set sqlstr = replace(sqlstr,
  'select rq, hid, ckid, hkid, 0 qc_sl, 0 qc_je, rk_sl, rk_je, ck_sl, ck_je, picino, h_pihao, h_memo from vjxc_kucun_his union all',
  'select doc_rq rq, hid, ckid, hkid, 0 qc_sl, 0 qc_je, h_sl rk_sl, h_sl * h_dj rk_je, 0 ck_sl, 0 ck_je, picino, h_pihao, h_memo from jxc_kucun union all select doc_rq, hid, ckid, hkid, 0, 0, 0, 0, sl, sl * h_dj, picino, h_pihao, h_memo from jxc_kucun_xh union all')
  where kind = '历史库存金额' and rep = '货品库存汇总';

-- The stock-age report reads the batches with stock left apart from the used-up ones,
-- whose stock and amount it writes as the constant 0. The window opens listing only stock
-- left: its condition on the stock is then false for the used-up part as written, and the
-- engine skips that part without reading a row of it, most of a long-kept ledger. Without
-- such a condition the rows are the same as before. A definition that no longer holds the
-- shipped text is left as it is.
update jxc_kuling_rep_set set sqlstr = replace(sqlstr,
  'from (select hid, ckid, hkid, h_pihao, rq, h_sl - h_sl_c kc_sl, (h_sl - h_sl_c) * h_dj kc_je from jxc_kucun) K',
  'from (select hid, ckid, hkid, h_pihao, rq, h_sl - h_sl_c kc_sl, (h_sl - h_sl_c) * h_dj kc_je from jxc_kucun where h_sl <> h_sl_c union all select hid, ckid, hkid, h_pihao, rq, cast(0 as numeric), cast(0 as numeric) from jxc_kucun where h_sl = h_sl_c) K')
  where rep = '库龄报表';

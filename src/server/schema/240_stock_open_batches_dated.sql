-- The batches with stock left carry their document's date in the index that holds them: the
-- stock-age report counts each batch's days from that date (doc_rq), and without it in
-- the index the engines read every batch ever booked, most of them used up, rather than
-- the few still open. The columns before it stay, so the current-stock reports read it as
-- they did.
drop index jxc_kucun_open;
create index jxc_kucun_open on jxc_kucun (hid, ckid, hkid, h_sl, h_sl_c, h_dj, picino, h_pihao, h_scrq, h_yxrq, doc_rq)
  where h_sl <> h_sl_c;

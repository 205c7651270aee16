-- The expiry report lists batches with stock left: it reads them where the ledger keeps
-- them apart (the batches whose consumed quantity is not their quantity, which an index
-- holds), so that the expiry dates of used-up batches, most of a long-kept ledger, are
-- never read. The rows are the same. A definition that no longer holds the shipped text is
-- left as it is.
update jxc_kuling_rep_set set sqlstr = replace(sqlstr,
  'h_sl - h_sl_c kc_sl from jxc_kucun) K',
  'h_sl - h_sl_c kc_sl from jxc_kucun where h_sl <> h_sl_c) K')
  where rep = '有效期表';

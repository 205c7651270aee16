-- The stock-age report's used-up batches write their stock and amount as a reckoned 0 of
-- the open batches' type (cast(0 as numeric) + 0): PostgreSQL carries a condition on the
-- stock into both parts only where their columns are of one type, SQLite only where they
-- are of one affinity, which a bare cast gives and a reckoned value does not. Before, SQLite
-- read every used-up batch of the ledger before the condition dropped them all. With the
-- box 不显示库存为0的货品 ticked (as the window opens) the used-up part is now skipped unread
-- on both engines, and the open batches are read from their index alone, their date
-- included (schema/240_stock_open_batches_dated.sql). The rows are the same. A definition
-- that no longer holds the shipped text is left as it is.
update jxc_kuling_rep_set set sqlstr = replace(sqlstr,
  'cast(0 as numeric), cast(0 as numeric) from jxc_kucun where h_sl = h_sl_c',
  'cast(0 as numeric) + 0, cast(0 as numeric) + 0 from jxc_kucun where h_sl = h_sl_c')
  where rep = '库龄报表';

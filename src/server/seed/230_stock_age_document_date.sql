-- A batch is as old as the document that brought it in: the stock-age report counts its
-- days from the document's date the ledger keeps with the batch (doc_rq), as the stock
-- history does, not from the moment the document was approved. A receipt dated the 5th
-- and approved on the 15th is ten days old on the 15th. A definition that no longer holds
-- the shipped text is left as it is.
update jxc_kuling_rep_set set sqlstr = replace(sqlstr, 'h_pihao, rq, ', 'h_pihao, doc_rq rq, ')
  where rep = '库龄报表';

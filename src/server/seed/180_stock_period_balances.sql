-- The stock history summary and the in/out balance take the stock before their range from
-- the stored sums (jxc_kucun_nian, jxc_kucun_yue) and the ledger rows of the range's first
-- month before it, not from every ledger row before the range: what the window costs
-- follows its range, not how long the set has been kept. The figures are those of the
-- ledger rows. The in/out balance reads the stock of each row's item and place by its keys
-- from the tables themselves, which their indexes answer row by row. A definition that no
-- longer holds the shipped text is left as it is.
update jxc_kucunrep_set set sqlstr = replace(sqlstr,
  'select |qcrq|, hid, ckid, hkid, sum(sl), sum(rk_je) - sum(ck_je), 0, 0, 0, 0, null, null, null from vjxc_kucun_his where rq<|qcrq| group by hid, ckid, hkid having sum(sl)<>0 or round(sum(rk_je) - sum(ck_je), 2)<>0',
  'select |qcrq|, hid, ckid, hkid, sum(sl), sum(je), 0, 0, 0, 0, null, null, null from (select hid, ckid, hkid, sl, je from jxc_kucun_nian where nian<year(|qcrq|) union all select hid, ckid, hkid, sl, je from jxc_kucun_yue where yue>=year(|qcrq|)*100 and yue<year(|qcrq|)*100+month(|qcrq|) union all select hid, ckid, hkid, sl, je from vjxc_kucun_move where doc_rq>=dateadd(''day'', 0, month_first(|qcrq|)) and doc_rq<|qcrq|) Q group by hid, ckid, hkid having sum(sl)<>0 or round(sum(je), 2)<>0')
  where kind = '历史库存金额' and rep = '货品库存汇总';
update jxc_kucunrep_set set sqlstr = replace(sqlstr,
  '(select coalesce(sum(S.sl), 0) from vjxc_kucun_his S where S.hid=K.hid and S.ckid=K.ckid and S.hkid=K.hkid and S.rq<|qcrq|) qc_sl',
  '(select coalesce(sum(S.sl), 0) from jxc_kucun_nian S where S.hid=K.hid and S.ckid=K.ckid and S.hkid=K.hkid and S.nian<year(|qcrq|)) + (select coalesce(sum(S.sl), 0) from jxc_kucun_yue S where S.hid=K.hid and S.ckid=K.ckid and S.hkid=K.hkid and S.yue>=year(|qcrq|)*100 and S.yue<year(|qcrq|)*100+month(|qcrq|)) + (select coalesce(sum(S.h_sl), 0) from jxc_kucun S where S.hid=K.hid and S.ckid=K.ckid and S.hkid=K.hkid and S.doc_rq>=dateadd(''day'', 0, month_first(|qcrq|)) and S.doc_rq<|qcrq|) - (select coalesce(sum(S.sl), 0) from jxc_kucun_xh S where S.hid=K.hid and S.ckid=K.ckid and S.hkid=K.hkid and S.doc_rq>=dateadd(''day'', 0, month_first(|qcrq|)) and S.doc_rq<|qcrq|) qc_sl')
  where kind = '库存进销存表' and rep = '货品进销存表';

-- The stock history summary per goods item, warehouse and attribute: the opening (what
-- moved before the range), what came in and went out within it, and the closing. It
-- reads the movements together with one opening row per item and place that held stock
-- before the range, dated at the range's start, so that an item with stock and no
-- movement in the range is listed too, and opening + movements = closing at any
-- boundary. The opening rows carry no memo, batch number or batch: a filter on those
-- lists the movements alone. A definition that no longer holds the shipped text is left
-- as it is.
update jxc_kucunrep_set set sqlstr = 'select H.h_code, H.h_name, H.h_xh, C.name ck_name, HK.name hk_name, sum(K.qc_sl) qc_sl, round(sum(K.qc_je), 2) qc_je, sum(K.rk_sl) rk_sl, round(sum(K.rk_je), 2) rk_je, sum(K.ck_sl) ck_sl, round(sum(K.ck_je), 2) ck_je, sum(K.qc_sl) + sum(K.rk_sl) - sum(K.ck_sl) qm_sl, round(sum(K.qc_je) + sum(K.rk_je) - sum(K.ck_je), 2) qm_je from (select rq, hid, ckid, hkid, 0 qc_sl, 0 qc_je, rk_sl, rk_je, ck_sl, ck_je, picino, h_pihao, h_memo from vjxc_kucun_his union all select |qcrq|, hid, ckid, hkid, sum(sl), sum(rk_je) - sum(ck_je), 0, 0, 0, 0, null, null, null from vjxc_kucun_his where rq<|qcrq| group by hid, ckid, hkid having sum(sl)<>0 or round(sum(rk_je) - sum(ck_je), 2)<>0) K join zl_hp H on H.autoid=K.hid join zl_h_kind KD on KD.autoid=H.h_kindid join zl_ck C on C.autoid=K.ckid join zl_hk HK on HK.autoid=K.hkid left join zl_h_pinpai P on P.autoid=H.h_Pid where 1=1'
  where kind = '历史库存金额' and rep = '货品库存汇总' and sqlstr like '%S.rq<|qcrq|) qc_sl, round((select%';

-- The goods rows keep their stock's value beside its quantity, as every posting now sets
-- them (server/stock/goods_stock_value.h): kc_je what the open batches hold at their unit
-- costs, less what went out beyond them, and kc_dj the cost of one on hand. The stock a set
-- already holds is valued here.
update zl_hp set kc_je = round(coalesce((select sum((B.h_sl - B.h_sl_c) * B.h_dj) from jxc_kucun B
                                           where B.hid = zl_hp.autoid and B.h_sl <> B.h_sl_c), 0)
                               - coalesce((select sum(X.sl * X.h_dj) from jxc_kucun_xh X
                                           where X.hid = zl_hp.autoid and X.picino is null), 0), 4);
update zl_hp set kc_dj = case when kc_sl <> 0 then round(kc_je * 1.0 / kc_sl, 4) else 0 end;

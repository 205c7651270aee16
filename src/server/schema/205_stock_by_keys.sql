-- The stock per goods item, warehouse and attribute by its keys alone: what the open batches
-- hold, less what was issued beyond them, as vjxc_kucun_zhu sums it, without the names. A
-- check over a long document's lines joins it on the keys, where grouping every batch by
-- its names as well would cost several times as much.
create view vjxc_kucun_sl as
  select hid, ckid, hkid, sum(sl) kc_sl
  from (select hid, ckid, hkid, h_sl - h_sl_c sl from jxc_kucun where h_sl <> h_sl_c
        union all
        select hid, ckid, hkid, -sl from jxc_kucun_xh where picino is null) S
  group by hid, ckid, hkid;

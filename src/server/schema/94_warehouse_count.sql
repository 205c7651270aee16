-- What a stock count imports as its lines: the stock per goods item, warehouse and
-- attribute, with the item's base unit (the count's quantities are all in it).
create view vjxc_kucun_pd as
  select S.hid, S.ckid, S.hkid, S.h_code, S.h_name, S.h_xh, J.name h_jldw, S.ck_name, S.hk_name, S.kc_sl
  from vjxc_kucun_zhu S
  join zl_hp H on H.autoid = S.hid
  join zl_h_jldw J on J.autoid = H.h_Jid;

-- The stock history summary groups a year's movements by the goods item, warehouse and
-- attribute rows they join (their keys), not by the keys and the names together: the same
-- groups, each name one value of its row, sorted on three whole numbers rather than on
-- eight columns of text and numbers. A definition that no longer holds the shipped
-- grouping is left as it is.
update jxc_kucunrep_set
   set groupstr = 'group by H.autoid, C.autoid, HK.autoid order by H.h_code, C.name, HK.name'
 where kind = '历史库存金额' and rep = '货品库存汇总'
   and groupstr = 'group by K.hid, K.ckid, K.hkid, H.h_code, H.h_name, H.h_xh, C.name, HK.name order by H.h_code, C.name, HK.name';

-- The size-colour stock sums the movements of each cell by its keys first, in the order of
-- the index that holds them, and only then names the colours and sizes and adds up the
-- cells that share a name, as before. A type whose text no longer holds the shipped one is
-- left as it is.
update jxc_cc_kcsl_rep_set set sqlstr = replace(sqlstr,
  'from (select S.hid, S.ckid, S.hkid, CO.name color, CM.name chima, sum(S.sl) kc_sl from jxc_kucun_cc S join zl_color CO on CO.autoid=S.colorid join zl_chima CM on CM.autoid=S.chimaid group by S.hid, S.ckid, S.hkid, CO.name, CM.name) K',
  'from (select S.hid, S.ckid, S.hkid, CO.name color, CM.name chima, sum(S.sl) kc_sl from (select hid, ckid, hkid, colorid, chimaid, sum(sl) sl from jxc_kucun_cc group by hid, ckid, hkid, colorid, chimaid) S join zl_color CO on CO.autoid=S.colorid join zl_chima CM on CM.autoid=S.chimaid group by S.hid, S.ckid, S.hkid, CO.name, CM.name) K')
where rep in ('货品库存汇总', '分仓库存');

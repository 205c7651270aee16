-- The commission on price takes the rate that the line's price calls for: a goods item
-- with a base price (gz_jg_base, not 0) pays gz_jg_g_bv on a line sold above the base,
-- gz_jg_d_bv on one sold below it and gz_jg_bv at the base; without a base every line
-- pays gz_jg_bv. The price is the one the line sold at, discounted and before tax
-- (zk_dj), the price of its amount h_je. The base is kept as text: one that is no price
-- (the settings now refuse such a text) counts as none. A type whose text no longer holds
-- the shipped one is left as it is.
update zl_hp set gz_jg_base = null
 where gz_jg_base is not null
   and (trim(gz_jg_base, '0123456789. ') <> '' or gz_jg_base like '%.%.%' or trim(gz_jg_base) like '% %'
        or trim(gz_jg_base) in ('', '.'));
update gz_rep_set set sqlstr = replace(sqlstr, 'M.h_je*H.gz_jg_bv',
  '(M.h_je*case sign(M.zk_dj-nullif(cast(nullif(trim(H.gz_jg_base), '''') as numeric), 0)) when 1 then H.gz_jg_g_bv when -1 then H.gz_jg_d_bv else H.gz_jg_bv end)')
where rep in ('工资汇总表', '工资明细表', '工资累计表');

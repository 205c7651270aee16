-- The exchange sales as the 换购 source of the sales delivery and sales profit reports:
-- each type reads the exchange sales exactly as its sales text reads the deliveries, with
-- the exchange tables in place of the delivery's and the cost their issues recorded. A
-- definition changed since it shipped keeps the text it has.
update jxc_xs_ckrep_set
   set sqlstr_hg = replace(replace(sqlstr, 'jxc_xs_ck_zhu', 'h_huan_zhu'), 'jxc_xs_ck_mx', 'h_huan_mx')
 where sqlstr_hg = sqlstr || ' and 1=0';
update jxc_xs_lrrep_set
   set sqlstr_hg = replace(replace(replace(sqlstr, 'jxc_xs_ck_zhu', 'h_huan_zhu'), 'jxc_xs_ck_mx', 'h_huan_mx'),
                           'X.doc_kind=''jxc_xs_ck''', 'X.doc_kind=''h_huan''')
 where sqlstr_hg like '% where 1=0';

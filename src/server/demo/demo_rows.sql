-- Rows of the demonstration account set only: enough master data to enter a document at
-- once (a warehouse, suppliers, customers, an employee, goods with a second unit).
-- Applied once, when the demo set is made, never to an account set of the operator's.
insert into zl_ck (name, wid, bit_en, bit_cg, bit_xs) values ('一号仓', 1, 1, 1, 1);
insert into zl_ck (name, wid, bit_en, bit_cg, bit_xs) values ('二号仓', 1, 1, 0, 0);
update zl_hk set bit_cg = 1, bit_xs = 1 where name = '无';
insert into zl_h_jldw (name, bit_en) values ('箱', 1);
-- the teas are kept by the piece and also bought and sold by the box of 12
update sys_set set bit_ddw = 1;
insert into zl_yg (Y_code, y_wid, y_bid, Y_name, bit_en)
  select 'YG01', 1, autoid, '张三', 1 from zl_bumen where name = '综合部';
insert into zl_yg (Y_code, y_wid, y_bid, Y_name, bit_en)
  select 'YG02', 1, autoid, '李娜', 1 from zl_bumen where name = '综合部';
insert into zl_qy_gys (K_code, K_name, caption, qyid, K_lxr, K_tel, K_dizhi, wid, bit_en)
  select 'G01', '华东茶叶有限公司', 'G01-华东茶叶有限公司', autoid, '王经理', '021-5555-0101', '上海市浦东新区茶园路8号', 1, 1
  from zl_qy where code = '1001';
insert into zl_qy_gys (K_code, K_name, caption, qyid, K_lxr, K_tel, K_dizhi, wid, bit_en)
  select 'G02', '南方文具批发部', 'G02-南方文具批发部', autoid, '陈女士', '020-5555-0202', '广州市越秀区文德路21号', 1, 1
  from zl_qy where code = '1001';
insert into zl_qy_kehu (K_code, K_name, caption, qyid, K_lxr, K_tel, K_dizhi, wid, bit_en)
  select 'K01', '城西便利店', 'K01-城西便利店', autoid, '赵店长', '0571-5555-0301', '杭州市西湖区文三路99号', 1, 1
  from zl_qy where code = '1002';
insert into zl_qy_kehu (K_code, K_name, caption, qyid, K_lxr, K_tel, K_dizhi, wid, bit_en)
  select 'K02', '明德学校', 'K02-明德学校', autoid, '孙老师', '0571-5555-0302', '杭州市拱墅区湖墅南路5号', 1, 1
  from zl_qy where code = '1002';
insert into zl_hp (h_code, h_name, h_xh, h_pym, h_kindid, h_Pid, h_Jid, h_kmid, h_cbname, h_bv, h_jia_cg_can, h_jia_ls_can, bit_en)
  select v.code, v.name, v.xh, v.pym, K.autoid, P.autoid, J.autoid, M.autoid, '先进先出法', 1, v.cg, v.ls, 1
  from (select 'A001' code, '红茶' name, '250克' xh, 'hc' pym, 12.5 cg, 18 ls
        union all select 'A002', '绿茶', '500克', 'lc', 20, 28
        union all select 'A003', '乌龙茶', '250克', 'wlc', 16, 24
        union all select 'B001', '中性笔', '0.5毫米', 'zxb', 1.2, 2
        union all select 'B002', '笔记本', 'A5', 'bjb', 3.5, 6) v,
       zl_h_kind K, zl_h_pinpai P, zl_h_jldw J, zl_h_km M
  where K.code = '1001' and P.name = '无品牌' and J.name = '个' and M.name = '库存核算';
insert into zl_hp_hj (hid, hjid, bv, kind, bit_en, bit_cg, bit_xs, bit_kc)
  select H.autoid, J.autoid, 1, '固定比例', 1, 1, 1, 1 from zl_hp H, zl_h_jldw J where J.name = '个';
insert into zl_hp_hj (hid, hjid, bv, kind, bit_en, bit_cg, bit_xs, bit_kc)
  select H.autoid, J.autoid, 12, '固定比例', 1, 0, 0, 0 from zl_hp H, zl_h_jldw J
  where J.name = '箱' and H.h_code in ('A001', 'A002', 'A003');
insert into zl_hp_hk (hid, hkid, bit_en, bit_cg, bit_xs)
  select H.autoid, K.autoid, 1, 1, 1 from zl_hp H, zl_hk K where K.name = '无';

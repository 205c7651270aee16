-- Row 1 of each master list is its system row: windows never delete it.
insert into czl_bit_vis (en, name) values (1, '是');
insert into czl_bit_vis (en, name) values (0, '否');
insert into zl_bumen (name, bit_en) values ('综合部', 1);
insert into zl_h_jldw (name, bit_en) values ('个', 1);
insert into zl_h_pinpai (name, bit_en) values ('无品牌', 1);
insert into zl_fangshi (name, bit_en, bit_mrxk) values ('现金', 1, 1);
insert into zl_fangshi (name, bit_en, bit_mrxk) values ('转账', 1, 0);
insert into zl_churu (name, bit_ru, bit_en) values ('其他入库', 1, 1);
insert into zl_churu (name, bit_ru, bit_en) values ('其他出库', 0, 1);
insert into zl_hk (name, bit_en) select '无', 1 where not exists (select 1 from zl_hk);
insert into czl_km (code, name, allname, caption, bit_en) values ('1001', '库存现金', '库存现金', '1001-库存现金', 1);
insert into czl_km (code, name, allname, caption, bit_en) values ('1002', '银行存款', '银行存款', '1002-银行存款', 1);
insert into czl_km (code, name, allname, caption, bit_en) values ('1122', '应收账款', '应收账款', '1122-应收账款', 1);
insert into czl_km (code, name, allname, caption, bit_en) values ('1123', '预付账款', '预付账款', '1123-预付账款', 1);
insert into czl_km (code, name, allname, caption, bit_en) values ('1405', '库存商品', '库存商品', '1405-库存商品', 1);
insert into czl_km (code, name, allname, caption, bit_en) values ('2202', '应付账款', '应付账款', '2202-应付账款', 1);
insert into czl_km (code, name, allname, caption, bit_en) values ('2203', '预收账款', '预收账款', '2203-预收账款', 1);
insert into czl_km (code, name, allname, caption, bit_en) values ('2221', '应交税费', '应交税费', '2221-应交税费', 1);
insert into czl_km (code, name, allname, caption, bit_en) values ('6001', '主营业务收入', '主营业务收入', '6001-主营业务收入', 1);
insert into czl_km (code, name, allname, caption, bit_en) values ('6051', '其他业务收入', '其他业务收入', '6051-其他业务收入', 1);
insert into czl_km (code, name, allname, caption, bit_en) values ('6401', '主营业务成本', '主营业务成本', '6401-主营业务成本', 1);
insert into czl_km (code, name, allname, caption, bit_en) values ('6402', '其他业务成本', '其他业务成本', '6402-其他业务成本', 1);
insert into czl_km (code, name, allname, caption, bit_en) values ('6601', '销售费用', '销售费用', '6601-销售费用', 1);
insert into czl_km (code, name, allname, caption, bit_en) values ('6602', '管理费用', '管理费用', '6602-管理费用', 1);
insert into zl_h_kind (pid, code, name, pym, bit_en) values (0, '1001', '默认类别', 'mrlb', 1);
insert into zl_qy (pid, code, name, pym, bit_gys, bit_en) values (0, '1001', '供应商', 'gys', 1, 1);
insert into zl_qy (pid, code, name, pym, bit_gys, bit_en) values (0, '1002', '客户', 'kh', 0, 1);
insert into zl_shzhi (pid, code, name, kmid, bit_sh, bit_en) values (0, '1001', '其他收入', 0, 1, 1);
insert into zl_shzhi (pid, code, name, kmid, bit_sh, bit_en) values (0, '1002', '费用开支', 0, 0, 1);
insert into zl_qtkx (pid, code, name, kmid, bit_zh, bit_en) values (0, '1001', '其他款项', 0, 1, 1);
insert into zl_h_km (name) values ('库存核算');
insert into zl_zhanghu (name, wid, kind, bit_en, bit_mrxk) values ('现金', 1, '现金类', 1, 1);
insert into zl_tv (t_name, t_lv, bit_ru, bit_moren, bit_en, wid) values ('无税', 0, 1, 1, 1, 1);
insert into zl_tv (t_name, t_lv, bit_ru, bit_moren, bit_en, wid) values ('增值税13%', 13, 1, 0, 1, 1);
insert into zl_tv (t_name, t_lv, bit_ru, bit_moren, bit_en, wid) values ('销项无税', 0, 0, 1, 1, 1);
insert into zl_tv (t_name, t_lv, bit_ru, bit_moren, bit_en, wid) values ('销项增值税13%', 13, 0, 0, 1, 1);
insert into zl_qt_km (name, kind, kmid, bit_en, wid)
  select '采购运费', '采购', autoid, 1, 1 from czl_km where code = '6601';
insert into zl_qt_km (name, kind, kmid, bit_en, wid)
  select '销售折扣', '销售', autoid, 1, 1 from czl_km where code = '6001';
insert into zl_qt_km (name, kind, kmid, bit_en, wid)
  select '库存盘盈盘亏', '库存', autoid, 1, 1 from czl_km where code = '6602';

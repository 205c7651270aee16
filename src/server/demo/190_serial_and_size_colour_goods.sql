-- Goods of the demonstration account set to try S/N numbers and sizes and colours with:
-- two items tracked by S/N, two kept by colour and size over their groups, and the two
-- switches that show the S/N码 buttons and the size-colour entries.
update sys_set set bit_sn = 1, bit_fz = 1;
insert into zl_chima (code, name)
  select '01', 'S' union all select '02', 'M' union all select '03', 'L' union all select '04', 'XL';
insert into zl_color (code, name)
  select '01', '红' union all select '02', '蓝' union all select '03', '白' union all select '04', '黑';
insert into zl_zucm (name) values ('常规尺码');
insert into zl_zucm (name) values ('大码');
insert into zl_zuco (name) values ('基础色');
insert into zl_zuco (name) values ('深色');
insert into zl_chimazu (zuid, chimaid, bit_en)
  select Z.autoid, C.autoid, C.bit_en from zl_zucm Z, zl_chima C
  where Z.name = '常规尺码' or (Z.name = '大码' and C.name in ('L', 'XL'));
insert into zl_colorzu (zuid, colorid, bit_en)
  select Z.autoid, C.autoid, C.bit_en from zl_zuco Z, zl_color C
  where Z.name = '基础色' or (Z.name = '深色' and C.name in ('蓝', '黑'));
insert into zl_hp (h_code, h_name, h_xh, h_pym, h_kindid, h_Pid, h_Jid, h_kmid, h_cbname, h_bv, h_jia_cg_can,
                   h_jia_ls_can, bit_en, bit_xlh, bit_cc, zucmid, zucoid, cc_tm)
  select v.code, v.name, v.xh, v.pym, K.autoid, P.autoid, J.autoid, M.autoid, '先进先出法', 1, v.cg, v.ls, 1, v.xlh,
         v.cc, CM.autoid, CO.autoid, case when v.cc = 1 then '货品编码+颜色编码+尺码编码' end
  from (select 'C001' code, '电子秤' name, 'ES-30' xh, 'dzc' pym, 85 cg, 128 ls, 1 xlh, 0 cc, '' zucm, '' zuco
        union all select 'C002', '计算器', 'CA-12', 'jsq', 26, 45, 1, 0, '', ''
        union all select 'D001', 'T恤', '纯棉', 'tx', 22, 39, 0, 1, '常规尺码', '基础色'
        union all select 'D002', '工作服', '涤棉', 'gzf', 48, 79, 0, 1, '大码', '深色') v
       join zl_h_kind K on K.code = '1001'
       join zl_h_pinpai P on P.name = '无品牌'
       join zl_h_jldw J on J.name = '个'
       join zl_h_km M on M.name = '库存核算'
       left join zl_zucm CM on CM.name = v.zucm
       left join zl_zuco CO on CO.name = v.zuco;
insert into zl_hp_hj (hid, hjid, bv, kind, bit_en, bit_cg, bit_xs, bit_kc)
  select H.autoid, J.autoid, 1, '固定比例', 1, 1, 1, 1 from zl_hp H, zl_h_jldw J
  where J.name = '个' and H.h_code in ('C001', 'C002', 'D001', 'D002');
insert into zl_hp_hk (hid, hkid, bit_en, bit_cg, bit_xs)
  select H.autoid, K.autoid, 1, 1, 1 from zl_hp H, zl_hk K
  where K.name = '无' and H.h_code in ('C001', 'C002', 'D001', 'D002');

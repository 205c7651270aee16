-- The templates shipped in rep/: one default per purchase and sales document kind.
insert into sys_print_frf (yw_kind, name, frf, bit_mr) values ('jxc_cg_yd', '采购订单', 'jxc_cg_yd.frf', 1);
insert into sys_print_frf (yw_kind, name, frf, bit_mr) values ('jxc_cg_rk', '采购入库单', 'JXC_CG_RK.frf', 1);
insert into sys_print_frf (yw_kind, name, frf, bit_mr) values ('jxc_cg_th', '采购退货单', 'JXC_CG_TH.frf', 1);
insert into sys_print_frf (yw_kind, name, frf, bit_mr) values ('jxc_xs_yd', '销售订单', 'JXC_XS_YD.frf', 1);
insert into sys_print_frf (yw_kind, name, frf, bit_mr) values ('jxc_xs_ck', '销售出库单', 'JXC_XS_CK.frf', 1);
insert into sys_print_frf (yw_kind, name, frf, bit_mr) values ('jxc_xs_th', '销售退货单', 'JXC_XS_TH.frf', 1);

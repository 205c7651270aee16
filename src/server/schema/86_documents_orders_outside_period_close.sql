-- Orders and quotations move no stock and stay outside the period close; reopen those
-- that an earlier close froze, since no reversal of a close reaches them any more.
update jxc_cg_yd_zhu set bit_jz = 0 where bit_jz <> 0;
update jxc_xs_yd_zhu set bit_jz = 0 where bit_jz <> 0;
update jxc_xs_bj_zhu set bit_jz = 0 where bit_jz <> 0;

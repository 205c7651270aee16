-- Member top-ups are frozen by the period close like every other document: bit_jz 1 once
-- the period of their date is closed.
alter table h_chong add column bit_jz integer not null default 0;

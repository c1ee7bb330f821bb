#pragma once
// Stand-ins for what the conference tab and the financial distribution of
// the incoming-note detail read.
//
//   VORTA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(p_sequencial_nota_entrada)
//       one row per material of the note's items: what the note, its
//       physical receptions (materials, products, returned lots), the
//       re-invoiced orders of its occurrence reports, their outgoing notes,
//       its closed complement notes, its return notes and its stock
//       adjustments hold of it, pieces and kilos (kilos only for materials
//       counted in "KG"). The differences are what arrived (reception,
//       re-invoicing, outgoing notes, exit adjustments less entry
//       adjustments) less what was invoiced (note and complements less
//       returns). Beyond the material's TOLERANCIA_RECEPCAO percent of what
//       was invoiced, COMO_RESOLVER says what to do and
//       DIFERENCA_AJUSTE_MANUAL holds the weight (pieces without weight),
//       short or over, that needs a manual adjustment; inside it, they are
//       null and 0.
//   VORTA_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(p_sequencial_nota_entrada)
//       1 when the note relates other incoming notes (NOTA_ENTRADA_DOCUMENTOS),
//       2 when it relates outgoing notes only, 0 otherwise: which accounts
//       its financial distribution may charge.
//   VORTA.FORMATA_CNPJ(cnpj)
//       the digits of a CNPJ as 99.999.999/9999-99 (a CPF's eleven as
//       999.999.999-99); anything else as it came.

namespace vorta {

class PackageRegistry;

void RegisterIncomingConferencePackages(PackageRegistry& registry);

}  // namespace vorta

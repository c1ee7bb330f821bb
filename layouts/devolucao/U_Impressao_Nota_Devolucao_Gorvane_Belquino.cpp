/*
 * Lays the return note out on a 96-line, 150-column sheet for the shared ImprimeNotasDevolucao.
 * The item row has no callback here: its columns are given as plain positions and the shared
 * routine is left to print it. Callbacks cover the header, the carrier and a second print of the
 * number at the foot.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Belquino.h"

#include "layouts/CamposLinha.h"
#include "layouts/devolucao/NotaDevolucaoLayout.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The boxes on the left sit one line above those on their right: name on 10 and document on 11,
// address on 12 and district on 13, city on 14 and state on 15. Keep the offset when moving a
// field.
void CabecalhoBelquino(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  ImpCamposLinha(rd, {{{7, 5}, Copy(n.Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 40)},
                      {{7, 47}, n.Texto("CODIGO_NATUREZA_OPERACAO")},
                      {{10, 5}, n.Texto("RAZAO_SOCIAL_CLIENTE")},
                      {{11, 88}, n.DocumentoCliente()},
                      {{11, 123}, n.Data("DATA_EMISSAO")},
                      {{12, 5}, n.Texto("ENDERECO_CLIENTE")},
                      {{13, 81}, n.Texto("BAIRRO_CLIENTE")},
                      {{13, 103}, n.Texto("CEP_CLIENTE")},
                      {{13, 123}, n.Data("DATA_ENTRADA")},
                      {{14, 5}, n.Texto("CIDADE_CLIENTE")},
                      {{15, 61}, n.Texto("FONE_CLIENTE")},
                      {{15, 81}, n.Texto("UF_CLIENTE")},
                      {{15, 92}, n.Texto("INSCRICAO_ESTADUAL_CLIENTE")},
                      {{15, 123}, n.Texto("HORA_ENTRADA")}});
}

// The same one-line step as in the header: 44 beside 45, 46 beside 47, and the volumes on 48
// beside the weights on 49.
void TransporteBelquino(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  ImpCamposLinha(rd, {{{44, 5}, n.Texto("RAZAO_SOCIAL_TRANSPORTADORA")},
                      {{45, 89}, n.Texto("TIPO_FRETE")},
                      {{45, 91}, n.Texto("PLACA_VEICULO"), {comp12}},
                      {{45, 120}, n.Texto("CGC_TRANSPORTADORA")},
                      {{46, 5}, n.Texto("ENDERECO_TRANSPORTADORA")},
                      {{47, 74}, n.Texto("CIDADE_TRANSPORTADORA")},
                      {{47, 102}, n.Texto("UF_TRANSPORTADORA")},
                      {{47, 120}, n.Texto("INSCRICAO_ESTADUAL_TRANSP")}});
  rd.Imp(48, 11, n.Texto("QUANTIDADE_VOLUMES"));
  rd.Imp(48, 32, n.Texto("ESPECIE_VOLUMES"));
  rd.Imp(49, 100, n.Peso("PESO_BRUTO"));
  rd.Imp(49, 120, n.Peso("PESO_LIQUIDO"));
}

void NumeroBelquino(TNotaDevolucao& n) {
  // Padded to six digits, not cut to them: 1234 prints as 001234, while a seven-digit number shows
  // in full.
  n.RD.ImpF(66, 118, FormatFloat("000000", n.Numero), {expandido});
}

TFolhaDevolucao FolhaBelquino() {
  TFolhaDevolucao f;
  f.Linhas = 96;
  f.Colunas = 150;
  f.Espacamento = Oito;
  f.Fonte = S20cpp;
  f.Marca = "/*PRG#7920*/";
  f.Substituicao = false;
  f.Xx = {2, 85};
  f.Numero = {2, 120};
  f.Cabecalho = CabecalhoBelquino;
  f.PrimeiraLinhaItem = 21;
  // The totals start on line 39, within reach of the 20 rows.
  f.UltimaLinhaItens = 38;
  // These columns take the place of a Produto callback, so a change to the item row is made here.
  f.ColQuantidade = 72;
  f.ColSituacao = 83;
  f.ColUnidade = 87;
  f.ColUnitario = 100;
  f.ColTotal = 118;
  f.ColAliquota = 133;
  f.LinhaTotais1 = 39;
  f.LinhaTotais2 = 41;
  f.Transporte = TransporteBelquino;
  // The heading opens the block, the notes below it.
  f.PrimeiraReferencia = 51;
  f.LinhaTitulo = 51;
  // This number is in addition to the one placed by Numero at the top of the sheet.
  f.Adicional = NumeroBelquino;
  return f;
}

}  // namespace

void Impressao_Nota_Devolucao_Gorvane_Belquino(TComponent* Owner, TRDprint* RD) {
  // One description serves every call, so it holds positions and callbacks and no data of a note.
  static const TFolhaDevolucao folha = FolhaBelquino();
  ImprimeNotasDevolucao(Owner, RD, folha);
}

}  // namespace vorta

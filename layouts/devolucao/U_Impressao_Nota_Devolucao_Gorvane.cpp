/*
 * Chooses the form by the current return's company, then prints on an 86-line, 160-column sheet
 * when no plant form applies. The sheet is a TFolhaDevolucao: positions for the parts the shared
 * ImprimeNotasDevolucao handles, and callbacks for the header, the item row and the carrier.
 * Unlike a form with its own item area, this one supplies just the printing of a single row and
 * leaves the walk through the items to the shared routine.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane.h"

#include "invoicing/RotinasTextoFixo.h"
#include "layouts/CamposLinha.h"
#include "layouts/devolucao/NotaDevolucaoLayout.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Belquino.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Carvessi.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// All positions are fixed, in rising line order. The operation's description is cut to 40
// characters because its code follows on the same line at column 51.
void CabecalhoGorvane(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  ImpCamposLinha(rd, {{{12, 1}, Copy(n.Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 40), {comp17}},
                      {{12, 51}, n.Texto("CODIGO_NATUREZA_OPERACAO")},
                      {{16, 1}, n.Texto("RAZAO_SOCIAL_CLIENTE")},
                      {{16, 96}, n.DocumentoCliente()},
                      {{16, 140}, n.Data("DATA_EMISSAO")},
                      {{19, 1}, n.Texto("ENDERECO_CLIENTE")},
                      {{19, 83}, n.Texto("BAIRRO_CLIENTE")},
                      {{19, 112}, n.Texto("CEP_CLIENTE")},
                      {{19, 140}, n.Data("DATA_ENTRADA")},
                      {{21, 1}, n.Texto("CIDADE_CLIENTE")},
                      {{21, 61}, n.Texto("FONE_CLIENTE")},
                      {{21, 89}, n.Texto("UF_CLIENTE")},
                      {{21, 96}, n.Texto("INSCRICAO_ESTADUAL_CLIENTE")},
                      {{21, 140}, n.Texto("HORA_ENTRADA")}});
}

// The group's form shows the fiscal classification beside the quantity.
void ProdutoGorvane(TNotaDevolucao& n, int linha) {
  TRDprint& rd = n.RD;
  TQuery& q = n.Itens;
  auto t = [&](const char* c) { return q.FieldByName(c)->AsString(); };
  auto v = [&](const char* c) { return q.FieldByName(c)->AsFloat(); };
  // The code passes through a number, so leading zeros are lost: 0012 prints as 12.
  rd.Imp(linha, 1, RetRec(FormatFloat("#######", v("CODIGO_PRODUTO")), 7));
  rd.Imp(linha, 11, Copy(t("DESCRICAO_PRODUTO"), 1, 40));
  // The mask keeps three whole digits and drops trailing zero decimals: 5 shows as 005.
  rd.Imp(linha, 60, RetRec(FormatFloat("00#.###", v("QUANTIDADE")), 7));
  rd.Imp(linha, 69, Copy(t("CLASSIFICACAO_FISCAL"), 1, 5));
  rd.Imp(linha, 76, t("CODIGO_SITUACAO_TRIBUTARIA"));
  rd.Imp(linha, 84, Copy(t("CODIGO_UNIDADE_MEDIDA"), 1, 3));
  // Three decimals always print, but no zero stands before the separator: half a unit shows as the
  // separator and 500.
  rd.Imp(linha, 97, RetRec(FormatFloat("#,###,###.000", v("PESO")), 7));
  rd.Imp(linha, 113, RetRec(FormatFloat("###,###,##0.00", v("VALOR_UNITARIO")), 10));
  rd.Imp(linha, 135, RetRec(FormatFloat("###,###,##0.00", v("VALOR_TOTAL_PRODUTO")), 10));
  rd.Imp(linha, 148, FormatFloat("#0.0", v("ALIQUOTA_ICMS")));
}

void TransporteGorvane(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  ImpCamposLinha(rd, {{{63, 2}, n.Texto("RAZAO_SOCIAL_TRANSPORTADORA")},
                      {{63, 95}, n.Texto("TIPO_FRETE")},
                      {{63, 100}, n.Texto("PLACA_VEICULO"), {comp12}},
                      {{63, 126}, n.Texto("CGC_TRANSPORTADORA")},
                      {{65, 2}, n.Texto("ENDERECO_TRANSPORTADORA")},
                      {{65, 90}, n.Texto("CIDADE_TRANSPORTADORA")},
                      {{65, 120}, n.Texto("UF_TRANSPORTADORA")},
                      {{65, 126}, n.Texto("INSCRICAO_ESTADUAL_TRANSP")}});
  // The volume count is printed as the return's query gives it, with no counting here.
  rd.Imp(68, 11, n.Texto("QUANTIDADE_VOLUMES"));
  rd.Imp(68, 20, n.Texto("ESPECIE_VOLUMES"));
  rd.Imp(68, 120, n.Peso("PESO_BRUTO"));
  rd.Imp(68, 146, n.Peso("PESO_LIQUIDO"));
}

TFolhaDevolucao FolhaGorvane() {
  TFolhaDevolucao f;
  f.Linhas = 86;
  f.Colunas = 160;
  f.Espacamento = Oito;
  f.Fonte = S20cpp;
  f.Xx = {6, 116};
  f.Numero = {4, 117};
  f.Cabecalho = CabecalhoGorvane;
  f.PrimeiraLinhaItem = 33;
  f.Produto = ProdutoGorvane;
  // These two columns repeat those of the description and the total in ProdutoGorvane, so a
  // discount lines up under the item's own figures. Move them together.
  f.ColDescricaoDesconto = 11;
  f.ColDesconto = 135;
  f.ColTexto = 8;
  f.ColObservacoes = 11;
  f.Fatia = 141;
  f.LinhaTotais1 = 56;
  f.LinhaTotais2 = 59;
  // The two rows of totals differ only in their second box, column 50 above and 54 below, hence
  // two lists.
  const int totais[5] = {19, 50, 85, 115, 145}, totais2[5] = {19, 54, 85, 115, 145};
  for (int i = 0; i < 5; ++i) {
    f.ColTotais[i] = totais[i];
    f.ColTotais2[i] = totais2[i];
  }
  f.Transporte = TransporteGorvane;
  f.PrimeiraReferencia = 72;
  f.UltimaReferencia = 78;
  f.LinhaTitulo = 72;
  f.ColReferencia = 2;
  return f;
}

}  // namespace

void Impressao_Nota_Devolucao_Gorvane(TComponent* Owner, TRDprint* RD) {
  // Read once per call, before any printing, so the company of the current return decides the form
  // for the whole run.
  const double empresa = EmpresaDaDevolucaoAtual(Owner);
  if (empresa == 4 || empresa == 5) {
    (empresa == 4 ? Impressao_Nota_Devolucao_Gorvane_Carvessi
                  : Impressao_Nota_Devolucao_Gorvane_Belquino)(Owner, RD);
    // Abort raises the silent exception, so control does not come back to the caller in the usual
    // way. Without it the run would go on and print the group's form after the plant's.
    Abort();
  }
  static const TFolhaDevolucao folha = FolhaGorvane();
  ImprimeNotasDevolucao(Owner, RD, folha);
}

}  // namespace vorta

/*
 * Prints notes that may need several sheets by walking the item rows itself. FormularioMorvalia
 * describes the form and hands ImprimeNotasDevolucao its callbacks; among them AreaItensMorvalia
 * keeps the running total and, at a break, closes the sheet with FechaFolhaMorvalia, starts a page
 * and calls CabecalhoMorvalia again. These methods share n.Folhas, the count of sheets closed so
 * far. The last sheet is not starred out, so its boxes stay free for the totals and the carrier.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Morvalia.h"

#include <cmath>

#include "frame/RotinasNumeros.h"
#include "frame/RotinasTexto.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/CamposLinha.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "layouts/devolucao/NotaDevolucaoLayout.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// Item lines run from 19 to 35: 17 rows on the first sheet, and on a further one the carried total
// on 19 with 16 rows below it.
constexpr int kLinhasPrimeiraFolhaMorvalia = 17;
constexpr int kLinhasFolhaSeguinte = 16;  // after its "DE TRANSPORTE" line

// The issue date goes to column 146 while n.Folhas is 0 and to 148 afterwards, so n.Folhas must be
// 0 when a note starts and be raised before the next sheet's header.
void CabecalhoMorvalia(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  ImpCamposLinha(rd, {{{8, 1}, Copy(n.Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 40), {comp17}},
                      {{8, 56}, n.Texto("CODIGO_NATUREZA_OPERACAO")},
                      {{11, 1}, n.Texto("RAZAO_SOCIAL_CLIENTE")},
                      {{11, 104}, n.DocumentoCliente()},
                      {{11, n.Folhas == 0 ? 146 : 148}, n.Data("DATA_EMISSAO")},
                      {{13, 1}, n.Texto("ENDERECO_CLIENTE")},
                      {{13, 80}, n.Texto("BAIRRO_CLIENTE")},
                      {{13, 124}, n.Texto("CEP_CLIENTE")},
                      {{13, 146}, n.Data("DATA_ENTRADA")},
                      {{15, 1}, n.Texto("CIDADE_CLIENTE")},
                      {{15, 66}, n.Texto("FONE_CLIENTE")},
                      {{15, 97}, n.Texto("UF_CLIENTE")},
                      {{15, 106}, n.Texto("INSCRICAO_ESTADUAL_CLIENTE")}});
}

// On every sheet: the client, the note's value and its number.
void RodapeMorvalia(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  rd.Imp(63, 40, Copy("Cliente: " + n.Texto("RAZAO_SOCIAL_CLIENTE"), 1, 60));
  rd.Imp(63, 105, "Valor Total: " + FormatFloat("###,###,##0.00", n.Valor("VALOR_TOTAL")));
  rd.ImpF(63, 144, FormatFloat("000000", n.Numero), {expandido});
}

// The sheets a note of this many rows takes: the first holds 17, every
// further one 16 below its carried total.
int FolhasDaNota(int linhas) {
  if (linhas <= kLinhasPrimeiraFolhaMorvalia) return 1;
  // Adding 15 before dividing by 16 rounds up: 33 rows give 1 + 31 / 16 = 2 sheets, 34 give 1 + 32
  // / 16 = 3.
  return 1 +
         (linhas - kLinhasPrimeiraFolhaMorvalia + kLinhasFolhaSeguinte - 1) / kLinhasFolhaSeguinte;
}

std::string FolhaMorvalia(int numero, int total) {
  return "Folha " + FormatFloat("00", numero) + " / " + FormatFloat("00", total);
}

// A sheet closed by a break: its boxes starred out, its page mark and the
// authorisation to continue the note on the next.
void FechaFolhaMorvalia(TNotaDevolucao& n, int estimadas) {
  TRDprint& rd = n.RD;
  rd.Imp(39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
  // The same lines and columns that FormularioMorvalia gives the totals; a box moved there has to
  // move here too.
  for (int linha : {42, 44})
    for (int coluna : {12, 44, 80, 110, 138}) rd.Imp(linha, coluna, "******");
  rd.Imp(47, 2, "****************");
  rd.Imp(47, 94, "**");
  rd.Imp(47, 102, "********");
  rd.Imp(47, 128, "********");
  rd.Imp(49, 2, "****************");
  rd.Imp(49, 82, "****************");
  rd.Imp(49, 120, "***");
  rd.Imp(49, 128, "*********");
  rd.Imp(51, 5, "***");
  rd.Imp(51, 20, "*****");
  rd.Imp(51, 116, "*******");
  rd.Imp(51, 142, "*******");
  rd.Imp(59, 2, FolhaMorvalia(n.Folhas, estimadas) + " - Continua...");
  RodapeMorvalia(n);
}

void AreaItensMorvalia(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  TQuery& q = n.Itens;
  const int linhasNota = q.RecordCount();
  const int estimadas = FolhasDaNota(linhasNota);
  int restantes = estimadas, naFolha = 0, linha = 18;
  double transportado = 0;
  bool linhaTransporte = false, pendente = false;
  auto t = [&](const char* c) { return q.FieldByName(c)->AsString(); };
  auto v = [&](const char* c) { return q.FieldByName(c)->AsFloat(); };
  for (q.First(); !q.Eof(); q.Next()) {
    // Tested before a row is printed, so a sheet closes only when another row is waiting: 17 rows
    // stay on one sheet. With 40 rows and a total to carry, the breaks come before rows 18 and 34,
    // and the sheets hold 17, 16 and 7.
    if (naFolha >= kLinhasPrimeiraFolhaMorvalia - (linhaTransporte ? 1 : 0) &&
        linhasNota > kLinhasPrimeiraFolhaMorvalia) {
      pendente = true;
      ++linha;
      rd.Imp(linha, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", transportado));
      if (restantes != 0) {
        // Raised first because FechaFolhaMorvalia prints it as the number of the sheet being
        // closed: 1 at the first break.
        ++n.Folhas;
        FechaFolhaMorvalia(n, estimadas);
        rd.Novapagina();
        rd.Imp(n.Folha.Xx.Linha, n.Folha.Xx.Coluna, "XX");
        rd.ImpF(n.Folha.Numero.Linha, n.Folha.Numero.Coluna, n.NumeroImpresso(), {expandido});
        CabecalhoMorvalia(n);
        linha = 18;
        --restantes;
        naFolha = 0;
      }
    }
    ++linha;
    if (pendente && Centavos(transportado) > 0) {
      rd.Imp(linha, 10, "DE TRANSPORTE .....  " + FormatFloat("###,##0.00", transportado));
      linhaTransporte = true;
      pendente = false;
      ++linha;
    }
    ++naFolha;
    // A row without a product prints its description and a discount above zero, yet it still uses
    // a line, counts towards the sheet's room and adds its value to the carried total.
    if (t("CODIGO_PRODUTO").empty()) {
      rd.Imp(linha, 14, Copy(t("DESCRICAO_PRODUTO"), 1, 40));
      if (v("VALOR_DESCONTO") > 0)
        rd.Imp(linha, 126, RetRec(FormatFloat("#,0.00;0", v("VALOR_DESCONTO")), 10));
    } else {
      // For goods measured in KG the quantity joins the description and the weight takes the
      // quantity's column; for other units a zero quantity stays blank.
      const bool kg = t("CODIGO_UNIDADE_MEDIDA") == "KG";
      const std::string peso = RetRec(FormatFloat("#,###,###.000", v("PESO")), 12);
      rd.Imp(linha, 2, RetRec(FormatFloat("#######", v("CODIGO_PRODUTO")), 7));
      rd.Imp(linha, 14,
             Copy(t("DESCRICAO_PRODUTO"), 1, 40) +
                 (kg ? " - " + FormatFloat("00#.###", v("QUANTIDADE")) : std::string()));
      rd.Imp(linha, 55, peso);
      rd.Imp(linha, 77, t("CODIGO_SITUACAO_TRIBUTARIA"));
      rd.Imp(linha, 85, Copy(t("CODIGO_UNIDADE_MEDIDA"), 1, 3));
      if (kg)
        rd.Imp(linha, 91, peso);
      else if (v("QUANTIDADE") != 0)
        rd.Imp(linha, 94, RetRec(FormatFloat("00#.###", v("QUANTIDADE")), 7));
      rd.Imp(linha, 106, RetRec(FormatFloat("###,###,##0.00", v("VALOR_UNITARIO")), 10));
      rd.Imp(linha, 126, RetRec(FormatFloat("###,###,##0.00", v("VALOR_TOTAL_PRODUTO")), 10));
      rd.Imp(linha, 140, FormatFloat("#0.0", v("ALIQUOTA_ICMS")));
    }
    // Added after the break test, so the total printed at a break covers just the rows already on
    // paper.
    transportado += v("VALOR_TOTAL_PRODUTO");
  }
  // The return's own observation on its three lines.
  const std::string observacao = TextoEmUmaLinha(n.Texto("OBSERVACAO"));
  for (int i = 0; i < 3; ++i) rd.Imp(37 + i, 1, Copy(observacao, 1 + 152 * i, 152));
  if (estimadas > 1) rd.Imp(59, 2, FolhaMorvalia(estimadas, estimadas));
}

// The carrier's tax id by its entity's kind, as the stand-alone forms print
// it.
void TransporteMorvalia(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  const std::string documento = DocumentoTransportadoraNotaAvulsa(n.Texto("CGC_TRANSPORTADORA"),
                                                                  n.Texto("TIPO_PESSOA_TRANSP"));
  ImpCamposLinha(rd, {{{47, 1}, n.Texto("RAZAO_SOCIAL_TRANSPORTADORA")},
                      {{47, 94}, n.Texto("TIPO_FRETE")},
                      {{47, 102}, n.Texto("PLACA_VEICULO"), {comp12}},
                      {{47, 128}, documento},
                      {{49, 1}, n.Texto("ENDERECO_TRANSPORTADORA")},
                      {{49, 82}, n.Texto("CIDADE_TRANSPORTADORA")},
                      {{49, 120}, n.Texto("UF_TRANSPORTADORA")},
                      {{49, 128}, n.Texto("INSCRICAO_ESTADUAL_TRANSP")}});
  rd.Imp(51, 5, n.Texto("QUANTIDADE_VOLUMES"));
  rd.Imp(51, 20, n.Texto("ESPECIE_VOLUMES"));
  rd.Imp(51, 116, FormatFloat("###.00", n.Valor("PESO_BRUTO")));
  rd.Imp(51, 142, FormatFloat("###.00", n.Valor("PESO_LIQUIDO")));
}

TFolhaDevolucao FormularioMorvalia() {
  TFolhaDevolucao f;
  f.Linhas = 66;
  f.Colunas = 96;
  f.Espacamento = Seis;
  f.Fonte = S20cpp;
  f.Marca = "/*PRG#7595*/";
  f.PerguntaImpressora = true;
  f.Setup = false;
  f.Substituicao = false;
  // This text and the table list start with a comma because they extend lists already begun.
  // AreaItensMorvalia reads OBSERVACAO and TransporteMorvalia reads TIPO_PESSOA_TRANSP; the outer
  // join keeps a return whose carrier has no entity.
  f.ColunasCabecalho =
      "     , DEVOLUCAO_CLIENTE.OBSERVACAO, ENTIDADE_TRANSPORTADORA.TIPO_ENTIDADE "
      "TIPO_PESSOA_TRANSP";
  f.TabelasCabecalho = "     , VORTA_VEN.ENTIDADE ENTIDADE_TRANSPORTADORA";
  f.CondicoesCabecalho =
      "   AND ENTIDADE_TRANSPORTADORA.ID_ENTIDADE (+) = TRANSPORTADORA.ID_ENTIDADE";
  f.ColunaSituacao = "SITUACAO";
  f.Xx = {3, 119};
  f.Numero = {3, 144};
  f.Cabecalho = CabecalhoMorvalia;
  f.AreaItens = AreaItensMorvalia;
  f.LinhaTotais1 = 42;
  f.LinhaTotais2 = 44;
  const int totais[5] = {12, 44, 80, 110, 138};
  for (int i = 0; i < 5; ++i) f.ColTotais[i] = f.ColTotais2[i] = totais[i];
  f.Transporte = TransporteMorvalia;
  f.PrimeiraReferencia = 54;
  f.UltimaReferencia = 58;
  f.LinhaTitulo = 54;
  f.ColReferencia = 23;
  f.Adicional = RodapeMorvalia;
  return f;
}

}  // namespace

void Impressao_Nota_Devolucao_Morvalia(TComponent* Owner, TRDprint* RD) {
  static const TFolhaDevolucao folha = FormularioMorvalia();
  ImprimeNotasDevolucao(Owner, RD, folha);
}

}  // namespace vorta

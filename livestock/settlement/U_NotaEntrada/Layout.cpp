// The page the list's print gives a settlement note: its header, the
// supplier, the items of the note's kind, the ICMS, IPI and withheld taxes,
// the totals, the payables and the carrier, on the list's fixed-position
// printer, one job per note. "Imprimir Somente Espelho" marks the page as a
// mirror without fiscal value.
#include <string>

#include "frame/RotinasBD.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasTexto.h"
#include "livestock/settlement/U_NotaEntrada.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// Prints one settlement note as a print job of its own, walking down the page with a single row
// counter. Header, supplier, taxes, payables and carrier come from queries the list already holds
// open, while the items are fetched here by the note's key. The caller must therefore have those
// queries on the same note as the key it passes. Two small helpers turn fields into text, so a
// block without data prints blanks instead of stopping the job.
const char* const kSqlItensEspecie = R"sql(
SELECT /*PRG# 3336*/ E.DESCRICAO, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL, I.ALIQUOTA_ICMS
  FROM VORTA_PEC.ITEM_ESPECIE_NOTA I
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY I.ID_ITEM_ESPECIE_NOTA
)sql";

// The unit decides the total: 10 head weighing 4500 kg at 12.00 give 54000.00 with unit KG, but
// 120.00 with another unit. Unit '0' becomes an empty string, which Oracle treats as null, so no
// unit is printed after the description.
const char* const kSqlItensDescricao = R"sql(
SELECT /*PRG# 3336*/ I.DESCRICAO, DECODE(I.CODIGO_UNIDADE_MEDIDA, '0', '', I.CODIGO_UNIDADE_MEDIDA) UNIDADE,
       I.QUANTIDADE, I.PESO, I.VALOR_UNITARIO,
       DECODE(I.CODIGO_UNIDADE_MEDIDA, 'KG', I.VALOR_UNITARIO * I.PESO, I.VALOR_UNITARIO * I.QUANTIDADE) VALOR_TOTAL,
       I.ALIQUOTA_ICMS
  FROM VORTA_PEC.ITEM_DESCRICAO_NOTA I
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY I.ID_ITEM_DESCRICAO_NOTA
)sql";

std::string Valor(TDataSet* ds, const char* campo) {
  return FormatFloat("#,##0.00", NumeroCampo(ds, campo));
}

// A closed or empty dataset gives an empty string, so optional data such as the carrier needs no
// test at the call.
std::string Texto(TDataSet* ds, const char* campo) {
  return ds->Active() && !ds->IsEmpty() ? Trim(ds->FieldByName(campo)->AsString()) : std::string();
}

}  // namespace

void ImprimeNotaServicoGado(TF_NotaEntrada** Lista, double Nota) {
  TF_NotaEntrada& l = **Lista;
  TRDprint& p = *l.RDprint;
  TQuery* nota = l.Q_Impressao_Nota;
  const Variant chave(Nota);
  p.Titulo = "Nota Fiscal de Entrada " + FormatFloat("0", l.numero_nota);
  p.Abrir();
  // Next row to print. Cells that share a row use the counter as it stands, and the last of them
  // advances it.
  int linha = 1;
  p.ImpF(linha, 1, AlinhaEsquerdaCorta(Texto(nota, "RAZAO_SOCIAL_EMPRESA"), 50), {negrito});
  p.ImpD(linha, 80, "NOTA FISCAL DE ENTRADA Nº " + FormatFloat("0", l.numero_nota));
  ++linha;
  p.Imp(linha, 1, "Espécie: " + Texto(nota, "ESPECIE") + "  Série: " + Texto(nota, "SERIE"));
  p.ImpD(linha, 80,
         "Emissão: " + Texto(nota, "Data Emissao") + "  Entrada: " + Texto(nota, "Data Entrada"));
  // The mirror mark takes a row of its own: the supplier block starts on row 5 with it and on row
  // 4 without it.
  if (l.CheckBox1->Checked()) p.ImpC(++linha, 40, "ESPELHO - SEM VALOR FISCAL", {negrito});
  linha += 2;
  p.ImpF(linha++, 1, "FORNECEDOR", {negrito});
  p.Imp(linha++, 1, AlinhaEsquerdaCorta(Texto(nota, "RAZAO_SOCIAL_FORNECEDOR"), 80));
  p.Imp(linha++, 1,
        "CNPJ/CPF: " + Texto(nota, "CGC_FORNECEDOR") +
            "  Inscrição: " + Texto(nota, "INSCRICAO_ESTADUAL"));
  p.Imp(linha++, 1,
        AlinhaEsquerdaCorta(Texto(nota, "ENDERECO") + " - " + Texto(nota, "CIDADE") + "/" +
                                Texto(nota, "UF_FORNECEDOR"),
                            80));
  ++linha;
  p.ImpF(linha++, 1, "PRODUTOS", {negrito});
  p.Imp(linha, 1, "Descrição");
  p.ImpD(linha, 50, "Quantidade");
  p.ImpD(linha, 65, "Unitário");
  p.ImpD(linha++, 80, "Total");
  // Notes with rows in ITEM_ESPECIE_NOTA take their items from there, with the total as stored;
  // the others use the free descriptions, whose total is computed in the query.
  const bool automatica = NumeroCampo(nota, "AUTOMATICA") == 1;
  auto itens = AbreQuery(automatica ? kSqlItensEspecie : kSqlItensDescricao,
                         {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
  for (itens->First(); !itens->Eof(); itens->Next()) {
    // Tested before each item, so items fill rows up to 50 and the next one starts a new page at
    // row 1, without repeating the column titles.
    if (linha > 50) {
      p.Novapagina();
      linha = 1;
    }
    std::string descricao = Texto(itens.get(), "DESCRICAO");
    if (!automatica && !Texto(itens.get(), "UNIDADE").empty())
      descricao += " (" + Texto(itens.get(), "UNIDADE") + ")";
    p.Imp(linha, 1, AlinhaEsquerdaCorta(descricao, 38));
    p.ImpD(linha, 50, FormatFloat("#,##0.###", NumeroCampo(itens.get(), "QUANTIDADE")));
    p.ImpD(linha, 65, Valor(itens.get(), "VALOR_UNITARIO"));
    p.ImpD(linha++, 80, Valor(itens.get(), "VALOR_TOTAL"));
  }
  ++linha;
  p.ImpF(linha++, 1, "IMPOSTOS", {negrito});
  p.Imp(linha, 1, "Base ICMS: " + Valor(l.Q_Icm, "BASE_ICMS"));
  p.Imp(linha, 30, "ICMS: " + Valor(l.Q_Icm, "VALOR_ICMS"));
  p.Imp(linha++, 55, "IPI: " + Valor(l.Q_Ipi, "VALOR_IPI"));
  if (l.VerificaDestacaFunrural() == 1 && NumeroCampo(l.Q_ImpostoRenda, "VALOR_FUNRURAL") != 0)
    p.Imp(linha++, 1,
          "Funrural (" + Texto(l.Q_ImpostoRenda, "ALIQUOTA_FUNRURAL") +
              "): " + Valor(l.Q_ImpostoRenda, "VALOR_FUNRURAL"));
  // Either tax being nonzero prints both amounts, and the observation then takes a row even when
  // it is blank.
  if (NumeroCampo(l.Q_ImpostoRenda, "VALOR_IRRF") != 0 ||
      NumeroCampo(l.Q_ImpostoRenda, "VALOR_CSLL") != 0) {
    p.Imp(linha++, 1,
          "IRRF: " + Valor(l.Q_ImpostoRenda, "VALOR_IRRF") +
              "  CSLL: " + Valor(l.Q_ImpostoRenda, "VALOR_CSLL"));
    p.Imp(linha++, 1, AlinhaEsquerdaCorta(Texto(l.Q_ImpostoRenda, "OBSERVACAO"), 80));
  }
  ++linha;
  p.Imp(linha, 1, "Valor dos Produtos: " + Valor(nota, "TOTAL_PRODUTOS"));
  p.ImpF(linha++, 45, "Valor Total da Nota: " + Valor(nota, "VALOR_TOTAL"), {negrito});
  if (!l.Q_Titulo_Pagar->IsEmpty()) {
    ++linha;
    p.ImpF(linha++, 1, "FATURA", {negrito});
    for (l.Q_Titulo_Pagar->First(); !l.Q_Titulo_Pagar->Eof(); l.Q_Titulo_Pagar->Next())
      p.Imp(linha++, 1,
            Texto(l.Q_Titulo_Pagar, "NUMERO_TITULO") + "  Vencimento: " +
                DateToStr(l.Q_Titulo_Pagar->FieldByName("DATA_VENCIMENTO")->AsDateTime()) +
                "  Valor: " + Valor(l.Q_Titulo_Pagar, "VALOR"));
  }
  ++linha;
  p.ImpF(linha++, 1, "TRANSPORTADOR", {negrito});
  const std::string transportador = Texto(l.Q_TranspAvulsa, "RAZAO_SOCIAL");
  // A note without a carrier name is printed as carried by the party's own transport.
  p.Imp(linha++, 1,
        AlinhaEsquerdaCorta(transportador.empty() ? "PROPRIO" : transportador, 50) +
            "  Placa: " + Texto(l.Q_TranspAvulsa, "PLACA"));
  const std::string observacoes = Texto(nota, "OBSERVACOES_ADICIONAIS");
  if (!observacoes.empty()) {
    ++linha;
    p.ImpF(linha++, 1, "DADOS ADICIONAIS", {negrito});
    p.Imp(linha++, 1, AlinhaEsquerdaCorta(observacoes, 80));
  }
  p.Fechar();
  // Goes up once per finished note; an exception before this point leaves the count unchanged.
  ++p.Tag;
}

}  // namespace vorta

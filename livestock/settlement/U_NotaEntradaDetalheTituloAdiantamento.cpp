/*
 * Lists advance and contract titles that still have an open amount and links the selected ones to
 * the current settlement note. The base class builds the query, grid and button, while the derived
 * class adds number formats and the click handler. AbreTitulos has to run first, because it
 * supplies the query parameters and remembers them for the refresh after linking. The handler also
 * reads the note from F_NotaEntrada and refreshes F_NotaEntradaDetalhe, so both forms must be
 * alive when the button is clicked.
 */
#include "frame/BotoesToolBar.h"
#include "frame/RotinasControles.h"
#include "livestock/settlement/U_NotaEntradaDetalheTituloAdiantamento.h"

#include <vector>

#include "frame/FonteDados.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "livestock/settlement/U_NotaEntrada.h"
#include "livestock/settlement/U_NotaEntradaDetalhe.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

namespace {

// The advances and contracts of the supplier's group (the same CGC, the
// same head office, the head office itself, or a branch of the CGC) in the
// company's group, while something of them is still open after the notes,
// compensations and refunds that used them.
const char* const kSqlTitulosAdiantamento = R"sql(
SELECT /*PRG# 3337*/ T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_PAGAR, T.DATA_EMISSAO, T.NUMERO_TITULO,
       T.DATA_VENCIMENTO, T.DATA_BAIXA, T.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, T.ORIGEM,
       DECODE(T.ORIGEM, 'M', 'Materiais', 'T', 'Contratos', 'A', 'Adiantamento', 'D', 'Diversos',
              'P', 'Previsões', '') DESCRICAO_ORIGEM,
       T.VALOR,
       T.VALOR - (NVL((SELECT SUM(V.VALOR_PAGO) FROM VORTA_MAT.VENCIMENTOS_NOTA V
                        WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)
                  + NVL(VORTA_FIN.PKG_TITULO_PAGAR.ValorCompensacaoAdiantamento(T.SEQUENCIAL_TITULO_PAGAR), 0)
                  + NVL((SELECT SUM(VORTA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(A.ID_ADIANTAMENTO_FORNECEDOR))
                           FROM VORTA_FIN.ADIANTAMENTO_FORNECEDOR A
                          WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)) VALOR_ABERTO,
       NVL((SELECT SUM(VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER))
              FROM VORTA_FIN.ADIANTAMENTO_FORNECEDOR A, VORTA_FIN.ADIANTAMENTO_RESARCIMENTO R
             WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
               AND R.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR), 0) RESSARCIMENTO_ABERTO
  FROM VORTA_FIN.TITULO_PAGAR T, VORTA_MAT.FORNECEDOR F
 WHERE F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
   AND T.ORIGEM IN ('A', 'T')
   AND (F.CGC = :CGC
        OR F.CGC_MATRIZ = (SELECT MAX(F2.CGC_MATRIZ) FROM VORTA_MAT.FORNECEDOR F2 WHERE F2.CGC = :CGC)
        OR F.CGC = (SELECT MAX(F3.CGC_MATRIZ) FROM VORTA_MAT.FORNECEDOR F3 WHERE F3.CGC = :CGC)
        OR F.CGC_MATRIZ = :CGC)
   AND (T.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL FI
                                 WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)
        OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA_FILIAL FROM VORTA_FIS.FILIAL FI, VORTA_FIS.FILIAL FM
                                 WHERE FM.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA
                                   AND FI.CODIGO_EMPRESA = FM.CODIGO_EMPRESA))
   AND ((NOT EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
         AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL)
        OR T.VALOR > NVL((SELECT SUM(V.VALOR_PAGO) FROM VORTA_MAT.VENCIMENTOS_NOTA V
                           WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)
                     + NVL((SELECT SUM(VORTA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(A.ID_ADIANTAMENTO_FORNECEDOR))
                              FROM VORTA_FIN.ADIANTAMENTO_FORNECEDOR A
                             WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0))
   AND T.VALOR - (NVL((SELECT SUM(V.VALOR_PAGO) FROM VORTA_MAT.VENCIMENTOS_NOTA V
                        WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)
                  + NVL(VORTA_FIN.PKG_TITULO_PAGAR.ValorCompensacaoAdiantamento(T.SEQUENCIAL_TITULO_PAGAR), 0)
                  + NVL((SELECT SUM(VORTA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(A.ID_ADIANTAMENTO_FORNECEDOR))
                           FROM VORTA_FIN.ADIANTAMENTO_FORNECEDOR A
                          WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)) > 0
 ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR
)sql";

// The link is a single column on the title, so a title points to one note at a time and the update
// replaces whatever the column held.
const char* const kSqlVinculaTitulo = R"sql(
UPDATE /*PRG# 3337*/ VORTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

}  // namespace

TCF_OrdemCompraTituloAdiantamento::TCF_OrdemCompraTituloAdiantamento(TComponent* owner)
    : TF_Single_Form5(owner) {
  // The open value is the title's value less what notes paid, what was compensated and what was
  // refunded. A title of 1000 with 300, 200 and 100 of these shows 400 open; once the three add up
  // to 1000 it leaves the list, as the filter asks for more than zero.
  Q_Titulo_Adiantamento = QueryDaTela(this, "Q_Titulo_Adiantamento", kSqlTitulosAdiantamento);
  DS_Titulo_Adiantamento = FonteDe(this, "DS_Titulo_Adiantamento", Q_Titulo_Adiantamento);
  DBGrid1 = make<TDBGrid>(this, "DBGrid1", this);
  DBGrid1->SetDataSource(DS_Titulo_Adiantamento);
  DBGrid1->ReadOnly = true;
  // Several titles can be linked in one click; the handler depends on this selection, not on the
  // grid's current row.
  DBGrid1->MultiSelect = true;
  // Each pair gives a query column and its heading, in display order. The names must match the
  // aliases in the SELECT, including the calculated VALOR_ABERTO and RESSARCIMENTO_ABERTO.
  for (auto [campo, titulo] :
       {std::pair{"CODIGO_EMPRESA", "Empresa"}, std::pair{"DATA_EMISSAO", "Data Emissão"},
        std::pair{"NUMERO_TITULO", "Número Título"}, std::pair{"DESCRICAO_ORIGEM", "Origem"},
        std::pair{"DATA_VENCIMENTO", "Vencimento"}, std::pair{"VALOR", "Valor Título"},
        std::pair{"VALOR_ABERTO", "Valor Aberto"},
        std::pair{"RESSARCIMENTO_ABERTO", "Ressarcimento em Aberto"},
        std::pair{"DATA_BAIXA", "Data Liquidação"}, std::pair{"CODIGO_FORNECEDOR", "Fornecedor"},
        std::pair{"RAZAO_SOCIAL", "Razão Social"}})
    DBGrid1->AddColumn(campo)->Title.Caption = titulo;
  // The button has no action yet; the derived constructor attaches it.
  SpeedButton1 = BotaoPlano(this, ToolBar1, "SpeedButton1", "Adiciona no Vencimento");
}

TF_NotaEntradaDetalheTituloAdiantamento::TF_NotaEntradaDetalheTituloAdiantamento(TComponent* owner)
    : TCF_OrdemCompraTituloAdiantamento(owner) {
  Caption = "Título Adiantamento";
  // The formats are applied after every open, so the reruns made by AbreTitulos get them too. An
  // amount of 1234.5 shows with a thousands separator and two decimals.
  Q_Titulo_Adiantamento->AfterOpen = [](TDataSet& ds) {
    for (const char* c : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"})
      ds.FieldByName(c)->DisplayFormat = ",0.00";
  };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
}

void TF_NotaEntradaDetalheTituloAdiantamento::AbreTitulos(const Variant& cgc,
                                                          const Variant& empresa) {
  // Both values are kept so that the click handler can repeat the same search. On that repeat the
  // arguments are these very members, and each assignment merely copies a value onto itself.
  cgc_ = cgc;
  empresa_ = empresa;
  // The query is closed before its parameters change, so that Open executes it again with the new
  // values instead of keeping the old rows.
  Q_Titulo_Adiantamento->Close();
  Q_Titulo_Adiantamento->ParamByName("CGC").SetValue(cgc);
  Q_Titulo_Adiantamento->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  Q_Titulo_Adiantamento->Open();
}

// Links the selected titles in three stages: take the selection, update title by title, then
// refresh both lists.
void TF_NotaEntradaDetalheTituloAdiantamento::SpeedButton1Click(TObject*) {
  // The selection is taken as record numbers before the loop moves the cursor. These numbers are
  // valid only for the rows as now loaded.
  const std::vector<int> escolhidas = DBGrid1->SelectedRows();
  // An empty selection is refused with a message, since the loop would match no row and the click
  // would seem to do nothing.
  if (escolhidas.empty())
    Recusa("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !", mtError, DBGrid1);
  // Read once, as all the selected titles go to the same note.
  const Variant nota =
      F_NotaEntrada->MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant();
  // The cursor may stand on any row after the clerk's clicks, so the walk starts from the first
  // one.
  for (Q_Titulo_Adiantamento->First(); !Q_Titulo_Adiantamento->Eof();
       Q_Titulo_Adiantamento->Next()) {
    bool escolhida = false;
    // A row counts as chosen when its record number is in the selection. With rows 2 and 5
    // selected, 1, 3 and 4 are skipped and two updates run.
    for (int rec : escolhidas) escolhida = escolhida || rec == Q_Titulo_Adiantamento->RecNo();
    if (!escolhida) continue;
    ExecutaSQL(kSqlVinculaTitulo,
               {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                {"SEQUENCIAL_TITULO_PAGAR",
                 Q_Titulo_Adiantamento->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsVariant()}});
  }
  // Refreshed only after the loop: reopening inside it would reload the rows, and the saved record
  // numbers could then point to other titles.
  AbreTitulos(cgc_, empresa_);
  // The note detail holds its own list of titles and has to read it again to take in the new
  // links.
  F_NotaEntradaDetalhe->ReabreTitulos();
}

}  // namespace vorta

#include "incoming/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "frame/BotoesToolBar.h"
#include "frame/C_EntryGrid2.h"
#include "frame/C_FiltroGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento* F_Nota_Entrada_Detalhe_Titulo_Adiantamento = nullptr;

namespace {

// Advances and contracts of the supplier family (the CNPJ, its head office
// and the head office's other branches, both ways) in the company group
// (the company, its branches, its head company and that one's branches),
// with what is still open of each after the notes, compensations and
// refunds that used it. A title attached whole to a note (its
// SEQUENCIAL_NOTA_ENTRADA set, no due-date link) pays that note, this one
// or another, closed or open, and is offered to no note.
constexpr const char* kSqlTitulosAdiantamento = R"sql(
SELECT /*PRG 1766*/ T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_PAGAR, T.DATA_EMISSAO, T.NUMERO_TITULO,
       T.DATA_VENCIMENTO, T.DATA_BAIXA, T.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,
       T.ORIGEM,
       DECODE(T.ORIGEM, 'M', 'Materiais', 'T', 'Contratos', 'A', 'Adiantamento', 'D', 'Diversos',
              'P', 'Previsões', '') DESCRICAO_ORIGEM,
       T.VALOR,
       T.VALOR - (NVL((SELECT SUM(V.VALOR_PAGO) FROM VORTA_MAT.VENCIMENTOS_NOTA V
                        WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)
                  + NVL(VORTA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(T.SEQUENCIAL_TITULO_PAGAR), 0)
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
   AND (F.CGC = :CGC_FORNECEDOR
        OR F.CGC_MATRIZ = (SELECT MAX(F2.CGC_MATRIZ) FROM VORTA_MAT.FORNECEDOR F2 WHERE F2.CGC = :CGC_FORNECEDOR)
        OR F.CGC = (SELECT MAX(F3.CGC_MATRIZ) FROM VORTA_MAT.FORNECEDOR F3 WHERE F3.CGC = :CGC_FORNECEDOR)
        OR F.CGC_MATRIZ = :CGC_FORNECEDOR)
   AND (T.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA_FILIAL FROM VORTA_FIS.FILIAL FI
                                 WHERE FI.CODIGO_EMPRESA = :CODIGO_EMPRESA)
        OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL FI
                                 WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)
        OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA_FILIAL FROM VORTA_FIS.FILIAL FI, VORTA_FIS.FILIAL FM
                                 WHERE FM.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA
                                   AND FI.CODIGO_EMPRESA = FM.CODIGO_EMPRESA))
   AND T.VALOR - (NVL((SELECT SUM(V.VALOR_PAGO) FROM VORTA_MAT.VENCIMENTOS_NOTA V
                        WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)
                  + NVL(VORTA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(T.SEQUENCIAL_TITULO_PAGAR), 0)
                  + NVL((SELECT SUM(VORTA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(A.ID_ADIANTAMENTO_FORNECEDOR))
                           FROM VORTA_FIN.ADIANTAMENTO_FORNECEDOR A
                          WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)) > 0
   AND (T.SEQUENCIAL_NOTA_ENTRADA IS NULL
        OR (T.SEQUENCIAL_NOTA_ENTRADA <> NVL(:SEQUENCIAL_NOTA_ENTRADA, 0)
            AND EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA V
                         WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
            AND T.VALOR > NVL((SELECT SUM(V.VALOR_PAGO) FROM VORTA_MAT.VENCIMENTOS_NOTA V
                                WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)))
/* Clausula ORDER BY */
 ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR
)sql";

// The attach takes the title only while no other note holds it whole, in
// the same statement, so that of two clerks attaching it at once one gets it.
constexpr const char* kSqlVinculaTitulo = R"sql(
UPDATE VORTA_FIN.TITULO_PAGAR
   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
   AND (SEQUENCIAL_NOTA_ENTRADA IS NULL
        OR SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
        OR EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA V
                    WHERE V.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR))
)sql";

// Attaches the title to the note; false when another note took it since
// the list was read.
bool VinculaTitulo(const Variant& nota, const Variant& titulo) {
  auto q = NovaQuery(kSqlVinculaTitulo);
  q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
  q->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(titulo);
  q->ExecSQL();
  return q->RowsAffected() > 0;
}

}  // namespace

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(
    TComponent* owner)
    : TF_Single_Form(owner) {
  SetName("F_Nota_Entrada_Detalhe_Titulo_Adiantamento");
  Caption = "Titulo Adiantamento";
  SpeedButton1 = BotaoPlano(this, ToolBar1, "SpeedButton1", "Adiciona no Vencimento",
                            &TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::SpeedButton1Click);
  SpeedButton1->Hint = "Adiciona no Vencimento";
  Q_Titulo_Adiantamento = QueryDaTela(this, "Q_Titulo_Adiantamento", kSqlTitulosAdiantamento);
  Q_Titulo_Adiantamento->AfterOpen = [](TDataSet& d) {
    for (const char* campo : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"})
      d.FieldByName(campo)->DisplayFormat = ",0.00";
  };
  DS_Titulo_Adiantamento = FonteDe(this, "DS_Titulo_Adiantamento", Q_Titulo_Adiantamento);
  DBGrid1 = make<TcxGrid>(this, "DBGrid1", this);
  DBGrid1->Align = alClient;
  view_Titulo_Adiantamento = make<TcxGridDBTableView>(this, "view_Titulo_Adiantamento");
  view_Titulo_Adiantamento->DataController.SetDataSource(DS_Titulo_Adiantamento);
  view_Titulo_Adiantamento->DataController.KeyFieldNames = "SEQUENCIAL_TITULO_PAGAR";
  view_Titulo_Adiantamento->OptionsSelection.MultiSelect = true;
  view_Titulo_Adiantamento->OptionsData.Editing = false;
  Coluna(view_Titulo_Adiantamento, "CODIGO_EMPRESA", "Empresa");
  Coluna(view_Titulo_Adiantamento, "DATA_EMISSAO", "Data Emissão");
  Coluna(view_Titulo_Adiantamento, "NUMERO_TITULO", "Número Título");
  Coluna(view_Titulo_Adiantamento, "DESCRICAO_ORIGEM", "Origem");
  Coluna(view_Titulo_Adiantamento, "DATA_VENCIMENTO", "Vencimento");
  Coluna(view_Titulo_Adiantamento, "VALOR", "Valor Título");
  Coluna(view_Titulo_Adiantamento, "VALOR_ABERTO", "Valor Aberto");
  Coluna(view_Titulo_Adiantamento, "RESSARCIMENTO_ABERTO", "Ressarcimento em Aberto");
  Coluna(view_Titulo_Adiantamento, "DATA_BAIXA", "Data Liquidação");
  Coluna(view_Titulo_Adiantamento, "CODIGO_FORNECEDOR", "Fornecedor");
  Coluna(view_Titulo_Adiantamento, "RAZAO_SOCIAL_FORNECEDOR", "Razão Social");
  DBGrid1->AddLevel(view_Titulo_Adiantamento);
  view_Titulo_Adiantamento->OnColumnHeaderClick = [this](TObject*, TcxGridDBColumn* Coluna) {
    DBGrid1TitleClick(Coluna);
  };
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::DBGrid1TitleClick(TcxGridDBColumn* Column) {
  // The query itself is sorted, not only the view: the titles are walked,
  // checked and attached in the order the clerk sees them.
  TField* campo = Column ? Column->Field() : nullptr;
  if (!campo) return;
  OrdenaQuery(Q_Titulo_Adiantamento, "ORDER BY " + CampoEntreAspas(campo->FieldName()));
}

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento() {
  if (F_Nota_Entrada_Detalhe_Titulo_Adiantamento == this)
    F_Nota_Entrada_Detalhe_Titulo_Adiantamento = nullptr;
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::AbreTitulos(const Variant& cgc_fornecedor,
                                                              const Variant& codigo_empresa) {
  cgc_ = cgc_fornecedor;
  empresa_ = codigo_empresa;
  Q_Titulo_Adiantamento->Close();
  Q_Titulo_Adiantamento->ParamByName("CGC_FORNECEDOR").SetValue(cgc_fornecedor);
  Q_Titulo_Adiantamento->ParamByName("CODIGO_EMPRESA").SetValue(codigo_empresa);
  Q_Titulo_Adiantamento->ParamByName("SEQUENCIAL_NOTA_ENTRADA")
      .SetValue(NotaEntrada ? NotaEntrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()
                            : Variant());
  Q_Titulo_Adiantamento->Open();
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::SpeedButton1Click(TObject*) {
  TcxGridDBTableView* view = view_Titulo_Adiantamento;
  if (view->SelectedRowCount() == 0)
    Recusa("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !", mtError, DBGrid1);
  // The chosen titles in the list's order; every one must be paid before
  // any is attached, so that a refusal leaves the note as it was.
  std::vector<std::tuple<int, Variant, std::string, bool>> escolhidos;
  for (int i = 0; i < view->SelectedRowCount(); ++i) {
    const TcxGridRow& linha = view->SelectedRows(i);
    Q_Titulo_Adiantamento->SetRecNo(linha.RecNo);
    escolhidos.emplace_back(linha.Index,
                            Q_Titulo_Adiantamento->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value(),
                            Q_Titulo_Adiantamento->FieldByName("NUMERO_TITULO")->AsString(),
                            Q_Titulo_Adiantamento->FieldByName("DATA_BAIXA")->IsNull());
  }
  std::sort(escolhidos.begin(), escolhidos.end(),
            [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
  for (const auto& [indice, titulo, numero, aberto] : escolhidos)
    if (aberto)
      Recusa("O adiantamento não está liquidado! Efetue a liquidação deste título (" + numero +
                 ") para poder inclui-lo nos Vencimentos desta Nota!",
             mtError);
  const Variant chave = NotaEntrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // A title another note took meanwhile undoes the whole attach; the clerk
  // is told once the write is over, on the list as it now stands.
  std::string tomado;
  try {
    NaTransacao(*Q_Titulo_Adiantamento->Database(), [&] {
      for (const auto& [indice, titulo, numero, aberto] : escolhidos)
        if (!VinculaTitulo(chave, titulo)) {
          tomado = numero;
          Abort();
        }
    });
  } catch (const EAbort&) {
    if (tomado.empty()) throw;
  }
  if (!tomado.empty()) {
    AbreTitulos(cgc_, empresa_);
    Recusa("O título (" + tomado +
               ") já está vinculado a outra Nota de Entrada! Nenhum título foi adicionado nos "
               "Vencimentos desta Nota.",
           mtWarning, DBGrid1);
  }
  Q_Titulo_Adiantamento->First();
  AbreTitulos(cgc_, empresa_);
  if (AoVincular) AoVincular();
}

}  // namespace vorta

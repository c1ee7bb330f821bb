#include "incoming/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"

#include <algorithm>
#include <string>
#include <vector>

#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNumeros.h"
#include "platform/db/Fields.h"

namespace vorta {

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3* F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 =
    nullptr;

namespace {

constexpr const char* kSqlSituacaoAprovacao = R"sql(
SELECT CASE WHEN SITUACAO_APROVACAO = 'A' THEN 1 ELSE 0 END
  FROM VORTA_FIN.TITULO_PAGAR
 WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

}  // namespace

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(
    TComponent* owner)
    : TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(owner) {
  SetName("F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3");
  btnAdicionaVencimento = SpeedButton1;
  // The titles already among the payables leave the list.
  Q_Titulo_Adiantamento->SetFilter([this](TDataSet& d) {
    return !NosTitulos(d.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat());
  });
}

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3() {
  if (F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 == this)
    F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 = nullptr;
}

bool TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::NosTitulos(double Sequencial) {
  if (!Titulos || Titulos->IsEmpty()) return false;
  const auto volta = Titulos->GetBookmark();
  bool achou = false;
  for (Titulos->First(); !Titulos->Eof() && !achou; Titulos->Next())
    achou = Titulos->FieldByName("Adiantamento")->AsInteger() == 1 &&
            Titulos->FieldByName("SequencialTitulo")->AsFloat() == Sequencial;
  Titulos->GotoBookmark(volta);
  return achou;
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::AbreTitulosV3(const Variant& cgc_fornecedor,
                                                                   const Variant& codigo_empresa) {
  AbreTitulos(cgc_fornecedor, codigo_empresa);
  Q_Titulo_Adiantamento->SetFiltered(true);
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::btnAdicionaVencimentoClick(TObject*) {
  TcxGridDBTableView* view = view_Titulo_Adiantamento;
  TQuery* q = Q_Titulo_Adiantamento;
  if (view->SelectedRowCount() == 0)
    Recusa("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !", mtError, DBGrid1);
  struct Escolhido {
    int linha;
    double sequencial, aberto, fornecedor;
    std::string numero, razao;
    Variant vencimento;
    bool liquidado;
  };
  std::vector<Escolhido> escolhidos;
  int64_t soma = 0;
  for (int i = 0; i < view->SelectedRowCount(); ++i) {
    q->SetRecNo(view->SelectedRows(i).RecNo);
    escolhidos.push_back(
        {view->SelectedRows(i).RecNo, q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat(),
         q->FieldByName("VALOR_ABERTO")->AsFloat(), q->FieldByName("CODIGO_FORNECEDOR")->AsFloat(),
         q->FieldByName("NUMERO_TITULO")->AsString(),
         q->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString(),
         q->FieldByName("DATA_VENCIMENTO")->Value(), !q->FieldByName("DATA_BAIXA")->IsNull()});
    soma += Centavos(escolhidos.back().aberto);
  }
  if (escolhidos.size() >= 2) {
    if (soma == 0 && Centavos(rVALOR_TOTAL) == 0)
      Recusa("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!",
             mtWarning, DBGrid1);
    if (soma > Centavos(rVALOR_TOTAL))
      Recusa(
          "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!",
          mtWarning, DBGrid1);
  }
  // The list is walked from its first row: the advances chosen before one
  // that is not yet paid are added, and the walk stops there.
  std::sort(escolhidos.begin(), escolhidos.end(),
            [](const Escolhido& a, const Escolhido& b) { return a.linha < b.linha; });
  for (const Escolhido& e : escolhidos) {
    if (NosTitulos(e.sequencial)) continue;
    if (!e.liquidado) {
      // The list comes back without the refused choice: the next click
      // asks for titles again rather than offering the same refusal.
      view->ClearSelection();
      q->Close();
      q->Open();
      Recusa("O adiantamento não está liquidado! Efetue a liquidação deste título (" + e.numero +
                 ") para poder inclui-lo nos Vencimentos desta Nota!",
             mtError);
    }
    auto aprovado =
        AbreQuery(kSqlSituacaoAprovacao, {{"SEQUENCIAL_TITULO_PAGAR", Variant(e.sequencial)}});
    Titulos->Append();
    Titulos->FieldByName("Valor")->SetValue(
        Variant(e.aberto > rVALOR_TOTAL ? rVALOR_TOTAL : e.aberto));
    Titulos->FieldByName("NumeroDuplicata")->SetAsString(e.numero);
    Titulos->FieldByName("DataVencimento")->SetValue(e.vencimento);
    Titulos->FieldByName("Fornecedor")->SetValue(Variant(e.fornecedor));
    Titulos->FieldByName("RazaoSocial")->SetAsString(e.razao);
    Titulos->FieldByName("Sequencial")->SetValue(Variant(e.sequencial));
    Titulos->FieldByName("Aprovado")
        ->SetValue(Variant(aprovado->IsEmpty() ? 0 : aprovado->Fields(0)->AsInteger()));
    Titulos->FieldByName("SequencialTitulo")->SetValue(Variant(e.sequencial));
    Titulos->FieldByName("Adiantamento")->SetValue(Variant(1));
    Titulos->Post();
  }
  view->ClearSelection();
  q->Close();
  q->Open();
}

}  // namespace vorta

#include "incoming/U_Nota_Entrada_Frete_Novo.h"

#include <cmath>
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/RotinasTextoSQL.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

TF_Nota_Entrada_Frete_Novo* F_Nota_Entrada_Frete_Novo = nullptr;

namespace {

constexpr const char* kSqlPesquisaFornecedorFreteNovo = R"sql(
SELECT razao_social "Razão Social", codigo_fornecedor "Código", cgc "CGC", nome_fantasia "Fantasia" FROM VORTA_MAT.Fornecedor
)sql";

constexpr const char* kSqlNotasDoFornecedor = R"sql(
SELECT N.NOTA_ENTRADA "Nota Entrada", N.SERIE "Série", N.ESPECIE "Espécie", N.DATA_ENTRADA "Data Entrada",
       N.DATA_EMISSAO "Data Emissão", N.SEQUENCIAL_NOTA_ENTRADA "Sequencial"
  FROM VORTA_MAT.NOTA_ENTRADA N
 WHERE N.CODIGO_FORNECEDOR = FORNECEDOR
   AND N.CODIGO_EMPRESA = EMPRESA
 ORDER BY N.DATA_EMISSAO DESC
)sql";

constexpr const char* kSqlNotasComNumero = R"sql(
SELECT N.SEQUENCIAL_NOTA_ENTRADA
  FROM VORTA_MAT.NOTA_ENTRADA N
 WHERE N.NOTA_ENTRADA = :NOTA_ENTRADA
   AND N.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

double ValorFreteNovo(TDataSet* d, const char* campo) {
  return ValorOuZero(d->FieldByName(campo)->Value());
}

}  // namespace

TF_Nota_Entrada_Frete_Novo::TF_Nota_Entrada_Frete_Novo(TComponent* owner) : TF_DetailGrid5(owner) {
  Caption = "Rateio de Frete";
  detalhe_ = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo*>(owner);
  if (!detalhe_) detalhe_ = F_Nota_Entrada_Detalhe_Novo;
  TDataSource* ds = detalhe_ ? detalhe_->DS_Frete_Nota : nullptr;
  Rotulo(this, "lbFornecedor", this, "Fornecedor");
  DBEdit1 = CampoDB(this, "DBEdit1", this, ds, "CODIGO_FORNECEDOR");
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  b_fornecedor = Botao(this, "b_fornecedor", this, "");
  b_fornecedor->OnClick = [this](TObject* s) { b_fornecedorClick(s); };
  DBText1 = TextoDB(this, "DBText1", this, ds, "RAZAO_SOCIAL");
  Rotulo(this, "lbNota", this, "Nota Entrada");
  DBEdit2 = CampoDB(this, "DBEdit2", this, ds, "NOTA_ENTRADA");
  b_Nota = Botao(this, "b_Nota", this, "");
  b_Nota->OnClick = [this](TObject* s) { b_NotaClick(s); };
  LigaF3(DBEdit1, b_fornecedor);
  FirstTabField = DBEdit1;
}

TF_Nota_Entrada_Frete_Novo::~TF_Nota_Entrada_Frete_Novo() {
  if (F_Nota_Entrada_Frete_Novo == this) F_Nota_Entrada_Frete_Novo = nullptr;
}

TQuery* TF_Nota_Entrada_Frete_Novo::Link() const { return detalhe_->Q_Frete_Nota; }

void TF_Nota_Entrada_Frete_Novo::FormShow(TObject* Sender) {
  b_Nota->SetEnabled(false);
  TF_DetailGrid5::FormShow(Sender);
}

void TF_Nota_Entrada_Frete_Novo::b_fornecedorClick(TObject*) {
  const Variant escolha =
      F_PesquisaGlobal5->Open(kSqlPesquisaFornecedorFreteNovo, 2, "", pgWordSearch, 1, 1);
  if (escolha.IsNull()) return;
  TQuery* l = Link();
  if (l->State() == dsBrowse) l->Edit();
  l->FieldByName("CODIGO_FORNECEDOR")->SetValue(escolha);
  DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Frete_Novo::DBEdit1Exit(TObject*) {
  TQuery* l = Link();
  const Variant razao = BuscaValorCampo("VORTA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR",
                                        l->FieldByName("CODIGO_FORNECEDOR")->Value());
  if (l->State() != dsBrowse) l->FieldByName("RAZAO_SOCIAL")->SetValue(Nvl(razao, Variant("")));
  b_Nota->SetEnabled(!Trim(DBEdit1->Text()).empty());
}

void TF_Nota_Entrada_Frete_Novo::b_NotaClick(TObject*) {
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  TQuery* l = Link();
  std::string sql =
      StringReplace(kSqlNotasDoFornecedor, "= FORNECEDOR",
                    "= " + NumeroSQL(ValorFreteNovo(l, "CODIGO_FORNECEDOR")), false, false);
  sql = StringReplace(sql, "= EMPRESA",
                      "= " + NumeroSQL(ValorFreteNovo(detalhe_->Nota(), "CODIGO_EMPRESA")), false,
                      false);
  const Variant escolha = F_PesquisaGlobal5->Open(sql, 1, "", pgWordSearch, 1, 2);
  if (escolha.IsNull()) return;
  if (l->State() == dsBrowse) l->Edit();
  l->FieldByName("NOTA_ENTRADA")->SetAsString(escolha.AsString());
}

void TF_Nota_Entrada_Frete_Novo::ObtemSequencialNota() {
  TQuery* l = Link();
  // The number as the clerk typed it: a save pressed straight from the edit
  // finds the text still there, not yet in the field.
  const std::string texto = Trim(DBEdit2->Text());
  const double numero = TextoParaValor(texto, -1);
  if (texto.empty() || numero < 0 || numero != std::floor(numero))
    Recusa("'" + texto + "' não é um número de nota válido!", mtError, DBEdit2);
  auto notas =
      AbreQuery(kSqlNotasComNumero,
                {{"NOTA_ENTRADA", Variant(numero)},
                 {"CODIGO_FORNECEDOR", l->FieldByName("CODIGO_FORNECEDOR")->Value()},
                 {"CODIGO_EMPRESA", detalhe_->Nota()->FieldByName("CODIGO_EMPRESA")->Value()}});
  // The note is the one of the number as typed now, not of an earlier try.
  l->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Clear();
  if (notas->RecordCount() == 1) {
    l->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(notas->Fields(0)->Value());
  } else if (notas->RecordCount() > 1) {
    Application().MessageBox(
        "Existe  mais de uma Nota de Entrada com o Número " + texto +
            " cadastrada para este Fornecedor\r\nPor favor clique em OK e selecione a Nota desejada",
        "Atenção", MB_ICONWARNING);
    std::string sql =
        StringReplace(kSqlNotasDoFornecedor, "= FORNECEDOR",
                      "= " + NumeroSQL(ValorFreteNovo(l, "CODIGO_FORNECEDOR")), false, false);
    sql = StringReplace(sql, "= EMPRESA",
                        "= " + NumeroSQL(ValorFreteNovo(detalhe_->Nota(), "CODIGO_EMPRESA")) +
                            " AND N.NOTA_ENTRADA = " + NumeroSQL(numero) + "\n",
                        false, false);
    const Variant escolha = F_PesquisaGlobal5->Open(sql, 6, "", pgWordSearch, 1, 2);
    if (!escolha.IsNull()) l->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(escolha);
  }
  // A link must name the goods note it shares the freight with: a number
  // the supplier has no note of, or a choice left unmade, links nothing.
  if (l->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull())
    Recusa("Nota de Entrada " + texto + " não localizada para este Fornecedor!", mtWarning,
           DBEdit2);
}

void TF_Nota_Entrada_Frete_Novo::B_GravaClick(TObject* Sender) {
  if (Link()->State() != dsBrowse) ObtemSequencialNota();
  TF_DetailGrid5::B_GravaClick(Sender);
}

void TF_Nota_Entrada_Frete_Novo::B_NovoClick(TObject* Sender) {
  if (Link()->State() != dsBrowse) ObtemSequencialNota();
  TF_DetailGrid5::B_NovoClick(Sender);
}

}  // namespace vorta

#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include <optional>
#include <string>

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSessao.h"
#include "platform/core/DateTime.h"
#include "platform/db/Fields.h"
#include "platform/ui/EditMask.h"

namespace vorta {

TF_Titulo_Receber_Novo_Detalhe_Instrucao* F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;

namespace {

constexpr const char* kSqlTipoDetalheInstrucao = R"sql(
SELECT /*PRG #4050*/ tipo_complemento, descricao, complemento tem_complemento,
       VORTA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(codigo_instrucao_cobranca) PERMISSAO_USUARIO
  FROM VORTA_FIN.INSTRUCAO_COBRANCA
 WHERE codigo_instrucao_cobranca = :codigo
   AND visivel_titulo_receber = 1
)sql";

constexpr const char* kSqlPesquisaInstrucaoDetalheInstrucao = R"sql(
SELECT /*PRG #4050*/ descricao "Descrição", codigo_instrucao_cobranca "Código"
  FROM VORTA_FIN.INSTRUCAO_COBRANCA
 WHERE visivel_titulo_receber = 1
   AND VORTA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(codigo_instrucao_cobranca) = 1
   AND UPPER(descricao) LIKE :wordsearch
)sql";

// The complement as the date's mask takes it ("15032027" reads
// "15/03/2027"), or nothing when it is no whole date of the calendar.
std::optional<std::string> DataNaMascara(const std::string& mascara,
                                         const std::string& complemento) {
  if (complemento.empty()) return complemento;
  const MaskedText texto = TakeThroughMask(mascara, complemento);
  TDateTime data;
  if (!texto.Fits || (!texto.Value.empty() && !TryStrToDate(texto.Shown, data)))
    return std::nullopt;
  return texto.Value;
}

}  // namespace

TF_Titulo_Receber_Novo_Detalhe_Instrucao::TF_Titulo_Receber_Novo_Detalhe_Instrucao(
    TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Detalhes Instrução";
  detalhe_ = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe*>(owner);
  TDataSource* ds = detalhe_ ? detalhe_->DSQ_Instrucao_Titulo : nullptr;
  auto* p = Painel(this, "Panel1", this, alClient);
  DBEdit_Data = CampoDB(this, "DBEdit_Data", p, ds, "DATA");
  DBEdit1 = CampoDB(this, "DBEdit1", p, ds, "CODIGO_INSTRUCAO_COBRANCA");
  b_instrucao = Botao(this, "b_instrucao", p, "", "Pesquisa");
  LigaF3(DBEdit1, b_instrucao);
  DBText3 = TextoDB(this, "DBText3", p, ds, "DESCRICAO");
  DBText3->Font.Color = clNavy;
  DBText3->Font.Bold = true;
  DBEdit2 = CampoDB(this, "DBEdit2", p, ds, "COMPLEMENTO");
  DBMemo1 = make<TDBMemo>(this, "DBMemo1", p);
  if (ds) DBMemo1->bind(ds, "OBSERVACAO");
  DBMemo1->MaxLength = 1024;
  RotulaCampos(this, {{DBEdit_Data, "Data"},
                      {DBEdit1, "Instrução"},
                      {DBEdit2, "Complemento"},
                      {DBMemo1, "Observação"}});
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  b_instrucao->OnClick = [this](TObject* s) { b_instrucaoClick(s); };
}

TF_Titulo_Receber_Novo_Detalhe_Instrucao::~TF_Titulo_Receber_Novo_Detalhe_Instrucao() {
  if (F_Titulo_Receber_Novo_Detalhe_Instrucao == this)
    F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow(TObject* Sender) {
  // 1.
  FirstTabField = DBEdit_Data;
  TF_DetailGrid2::FormShow(Sender);
  // 2.
  const bool novo = MainTable && MainTable->State() == dsInsert;
  for (TControl* c : {static_cast<TControl*>(DBEdit_Data), static_cast<TControl*>(DBEdit1),
                      static_cast<TControl*>(DBEdit2), static_cast<TControl*>(DBText3),
                      static_cast<TControl*>(b_instrucao)})
    c->SetEnabled(novo);
  // 3.
  TQuery* titulo = detalhe_ && detalhe_->Lista() ? detalhe_->Lista()->Q_Titulo_Receber : nullptr;
  if (titulo && titulo->State() == dsInsert) {
    MainTable->FieldByName("DATA")->SetValue(Variant(DateOf(DataHoraServidor())));
    DBEdit_Data->SetEnabled(false);
  } else if (titulo && titulo->State() == dsEdit) {
    DBEdit_Data->SetEnabled(false);
  }
  // 4.
  if (DBEdit1->CanFocus()) FocaControle(DBEdit1);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1Exit(TObject*) {
  TQuery* q = MainTable;
  if (!q || (q->State() != dsInsert && q->State() != dsEdit)) return;
  // 1.
  if (q->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->IsNull()) {
    q->FieldByName("COMPLEMENTO")->SetValue(Variant());
    return;
  }
  // 2. to 4.
  auto tipo = AbreQuery(kSqlTipoDetalheInstrucao,
                        {{"codigo", q->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->Value()}});
  if (tipo->IsEmpty()) Recusa("A instrução de cobrança informada não é válida.", mtError, DBEdit1);
  if (ValorOuZero(tipo->FieldByName("PERMISSAO_USUARIO")->Value()) == 0)
    Recusa("Operação não permitida! Usuário: \"" + UsuarioAtual() +
               "\", não tem permissão na instrução de cobrança: \"" +
               tipo->FieldByName("descricao")->AsString() + "\".  Por favor, verifique",
           mtInformation, DBEdit1);
  // 5. to 7.
  DBEdit2->EditMask.clear();
  if (ValorOuZero(tipo->FieldByName("tem_complemento")->Value()) == 1) {
    HabilitaCampo(DBEdit2, true);
    const std::string t = tipo->FieldByName("tipo_complemento")->AsString();
    if (t == "D") {
      DBEdit2->EditMask = "99/99/0000";
      // What was typed under the type picked before ("Ligar antes", the "."
      // of a type without a value) is no date: it goes, and the date is
      // typed anew instead of being stored as it stood.
      TField* complemento = q->FieldByName("COMPLEMENTO");
      const std::optional<std::string> data =
          DataNaMascara(DBEdit2->EditMask, complemento->AsString());
      if (!data)
        complemento->SetValue(Variant());
      else if (*data != complemento->AsString())
        complemento->SetAsString(*data);
    }
    if (t == "V") {
      q->FieldByName("COMPLEMENTO")->SetValue(Variant("."));
      DBEdit2->ReadOnly = true;
    }
  } else {
    q->FieldByName("COMPLEMENTO")->SetValue(Variant("."));
    DBEdit2->SetEnabled(false);
    DBEdit2->Color = clMenu;
  }
  // 8.
  q->FieldByName("DESCRICAO")->SetValue(tipo->FieldByName("descricao")->Value());
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::b_instrucaoClick(TObject*) {
  FocaControle(DBEdit1);
  const Variant codigo = PesquisaPalavra(kSqlPesquisaInstrucaoDetalheInstrucao, 2);
  if (codigo.IsNull()) return;
  MainTable->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->SetValue(codigo);
  DBEdit1Exit(nullptr);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::B_NovoClick(TObject* Sender) {
  if (DBEdit1->CanFocus()) FocaControle(DBEdit1);
  TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::Novo() { MainTable->Append(); }

}  // namespace vorta

#include "finance/recebimento/U_Recebimento_Titulo_Conversao_Detalhe.h"

#include <string>

#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "platform/db/Fields.h"

namespace vorta {

TF_Recebimento_Titulo_Conversao_Detalhe* F_Recebimento_Titulo_Conversao_Detalhe = nullptr;

namespace {

bool EmEdicao(TDataSet* d) { return d->State() == dsEdit || d->State() == dsInsert; }

}  // namespace

TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(TComponent* owner,
                                                                                 TDataSource* ds)
    : TF_DetailGrid2(owner) {
  Caption = "Detalhes Recebimento";
  F_Recebimento_Titulo_Conversao_Detalhe = this;
  auto campo = [this, ds](const char* nome, const char* coluna, const char* rotulo) {
    TDBEdit* e = CampoDB(this, nome, this, ds, coluna);
    if (*rotulo) RotuloDe(this, std::string("lbl") + nome, e, rotulo);
    return e;
  };
  DBEdit_Numero = campo("DBEdit_Numero", "NUMERO_TITULO", "Número");
  DBEdit_Cliente = campo("DBEdit_Cliente", "CODIGO_CLIENTE", "Cliente");
  DBEdit_Cliente->ReadOnly = true;
  DBText_Cliente = TextoDB(this, "DBText_Cliente", this, ds, "RAZAO_SOCIAL_CLIENTE");
  DBEdit_Empenho = CampoDB(this, "DBEdit_Empenho", this, ds, "CODIGO_EMPENHO");
  Label_Empenho = RotuloDe(this, "Label_Empenho", DBEdit_Empenho, "Empenho");
  DBText_Empenho = TextoDB(this, "DBText_Empenho", this, ds, "DESCRICAO_EMPENHO");
  DBText_Chave = TextoDB(this, "DBText_Chave", this, ds, "SEQUENCIAL_TITULO_RECEBER");
  RotuloDe(this, "lblChave", DBText_Chave, "Chave");
  DBEdit_Banco = campo("DBEdit_Banco", "CODIGO_BANCO", "Banco");
  DBEdit_Empresa = campo("DBEdit_Empresa", "CODIGO_EMPRESA", "Empresa");
  DBEdit_Especie = campo("DBEdit_Especie", "CODIGO_ESPECIE", "Espécie");
  DBText_Especie = TextoDB(this, "DBText_Especie", this, ds, "DESCRICAO_ESPECIE_TITULO");
  DBEdit_Agente = campo("DBEdit_Agente", "CODIGO_REPRESENTANTE", "Agente");
  DBEdit_EspecieCobranca =
      campo("DBEdit_EspecieCobranca", "ID_ESPECIE_COBRANCA", "Espécie Cobrança");
  DBEdit_Local = campo("DBEdit_Local", "CODIGO_EMPRESA_LOCAL", "Local");
  DBEdit_Emissao = campo("DBEdit_Emissao", "DATA_EMISSAO", "Emissão");
  DBEdit_VencimentoOriginal =
      campo("DBEdit_VencimentoOriginal", "DATA_VENCIMENTO_ORIGINAL", "Vencimento Original");
  DBEdit_Vencimento = campo("DBEdit_Vencimento", "DATA_VENCIMENTO", "Vencimento");
  DBEdit_Valor = campo("DBEdit_Valor", "VALOR", "Valor");
  DBEdit_Multa = campo("DBEdit_Multa", "MULTA", "Multa");
  DBEdit_MoraDiaria = campo("DBEdit_MoraDiaria", "MORA_DIARIA", "Mora Diária");
  DBEdit_Desconto = campo("DBEdit_Desconto", "DESCONTO", "Desconto");
  DBEdit_DataDesconto = campo("DBEdit_DataDesconto", "DATA_DESCONTO", "%  até");
  DBEdit_Moeda = campo("DBEdit_Moeda", "CODIGO_INDICE", "Moeda");
  DBEdit_Despesas = campo("DBEdit_Despesas", "DESPESAS", "Despesas");
  DBEdit_NumeroBanco = campo("DBEdit_NumeroBanco", "NUMERO_TITULO_BANCO", "Nº Título Banco");
  DBMemo_Observacao = make<TDBMemo>(this, "DBMemo_Observacao", this);
  DBMemo_Observacao->MaxLength = 1024;
  if (ds) DBMemo_Observacao->bind(ds, "OBSERVACAO");
  RotuloDe(this, "lblObservacao", DBMemo_Observacao, "Observação");
  DBEdit_Especie->OnExit = [this](TObject* s) { DBEdit_EspecieExit(s); };
  DBEdit_Empenho->OnExit = [this](TObject* s) { DBEdit_EmpenhoExit(s); };
  DBEdit_VencimentoOriginal->OnExit = [this](TObject* s) { DBEdit_VencimentoOriginalExit(s); };
  FirstTabField = DBEdit_Local;
}

void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  plano_contas_unificado =
      static_cast<int>(ValorOuZero(ValorConfiguracao("plano_contas_unificado")));
  Label_Empenho->Caption = plano_contas_unificado != 0 ? "Conta Contábil" : "Empenho";
  const Variant nome = BuscaValorCampo("VORTA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE",
                                       MainTable->FieldByName("CODIGO_CLIENTE")->Value());
  if (EmEdicao(MainTable)) MainTable->FieldByName("RAZAO_SOCIAL_CLIENTE")->SetValue(nome);
  DBEdit_Vencimento->SetEnabled(MainTable->State() != dsInsert);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EspecieExit(TObject*) {
  if (!EmEdicao(MainTable)) return;
  MainTable->FieldByName("DESCRICAO_ESPECIE_TITULO")
      ->SetValue(BuscaValorCampo("VORTA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE",
                                 MainTable->FieldByName("CODIGO_ESPECIE")->Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EmpenhoExit(TObject*) {
  if (!EmEdicao(MainTable) || MainTable->FieldByName("CODIGO_EMPENHO")->IsNull()) return;
  MainTable->FieldByName("DESCRICAO_EMPENHO")
      ->SetValue(BuscaValorCampo("VORTA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO",
                                 MainTable->FieldByName("CODIGO_EMPENHO")->Value()));
}

// A new title falls due when it was first due.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_VencimentoOriginalExit(TObject*) {
  if (MainTable->State() != dsInsert) return;
  MainTable->FieldByName("DATA_VENCIMENTO")
      ->SetValue(MainTable->FieldByName("DATA_VENCIMENTO_ORIGINAL")->Value());
  DBEdit_Vencimento->SetEnabled(false);
  if (DBEdit_Moeda->CanFocus()) DBEdit_Moeda->SetFocus();
}

}  // namespace vorta

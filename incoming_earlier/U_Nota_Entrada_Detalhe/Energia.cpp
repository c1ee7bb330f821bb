// The tab "Energia" of the lower page control: the connection type and the
// voltage group of an electricity, communication or gas bill, proposed from
// the company's materials parameters; and what the show opens and sets up
// for it, the attachments and the other taxes' list.
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/TransporteEnergiaNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace detalhe_entrada_antiga;

void TF_Nota_Entrada_Detalhe::CriaAbaEnergia() {
  TDataSource* fonte = DS_Nota();
  tbsEnergia = Pagina(this, "tbsEnergia", PageControl2, "Energia");
  qryTipoLigacao = QueryDaTela(this, "qryTipoLigacao", kSqlTiposLigacaoEnergia);
  DS_TipoLigacao = FonteDe(this, "DS_TipoLigacao", qryTipoLigacao);
  qryGrupoTensao = QueryDaTela(this, "qryGrupoTensao", kSqlGruposTensaoEnergia);
  DS_GrupoTensao = FonteDe(this, "DS_GrupoTensao", qryGrupoTensao);
  DBLookupTipoLigacao = make<TDBLookupComboBox>(this, "DBLookupTipoLigacao", tbsEnergia);
  DBLookupTipoLigacao->ListSource = DS_TipoLigacao;
  RotuloDe(this, "lblDBLookupTipoLigacao", DBLookupTipoLigacao, "Tipo Ligação");
  DBLookupGrupoTensao = make<TDBLookupComboBox>(this, "DBLookupGrupoTensao", tbsEnergia);
  DBLookupGrupoTensao->ListSource = DS_GrupoTensao;
  RotuloDe(this, "lblDBLookupGrupoTensao", DBLookupGrupoTensao, "Grupo Tensão");
  for (TDBLookupComboBox* c : {DBLookupTipoLigacao, DBLookupGrupoTensao}) {
    c->KeyField = "CODIGO";
    c->ListField = "DESCRICAO";
  }
  if (fonte) {
    DBLookupTipoLigacao->bind(fonte, "CODIGO_TIPO_LIGACAO");
    DBLookupGrupoTensao->bind(fonte, "CODIGO_GRUPO_TENSAO");
  }
}

void TF_Nota_Entrada_Detalhe::configuraAbaEnergia() {
  tbsEnergia->TabVisible = AplicaEnergiaNotaEntrada(*Nota());
}

void TF_Nota_Entrada_Detalhe::MostraAnexosEnergia() {
  const Variant nota = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  Reabre(Q_NotaEntradaAnexos, nota);
  ReabreOutraTributacao();
  for (TQuery* lista : {qryTipoLigacao, qryGrupoTensao}) {
    lista->Close();
    lista->Open();
  }
  configuraAbaEnergia();
  exibePageControlInferior();
}

}  // namespace vorta

// The "Transporte" sub-tab's modalities and towns: the freight modality
// (TIPO_FRETE) and the transport modality a category imposes on its notes
// are locked on them, and offered to the clerk otherwise; the freight towns
// of a CT-e are picked from the towns' search.
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/CamposCabecalhoNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace detalhe_entrada_antiga;
using T = TF_Nota_Entrada_Detalhe;

using namespace campos_nota_entrada;

namespace {

// Used purely as an existence test: BoletimPedidoCartao looks at whether a row comes back, so
// several bulletins for one note give the same answer as one.
constexpr const char* kSqlBoletimPedidoCartao = R"sql(
SELECT 1
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_VEN.PEDIDO P, VORTA_FIN.ESPECIE_COBRANCA EC
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
   AND EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
   AND EC.TIPO = 'CT'
)sql";

// Panel, colour and label change together, so a locked modality looks locked as well. What sits on
// the panel, such as the search button of the transport modality, needs no switch of its own here.
void HabilitaPainelTransporte(TPanel* painel, TLabel* rotulo, bool ativo) {
  painel->SetEnabled(ativo);
  painel->Color = ativo ? clWindow : clMenu;
  rotulo->SetEnabled(ativo);
}

}  // namespace

// Builds the controls and leaves both queries closed; ConfiguraModalidadeFrete opens them, since
// their parameters depend on the note and on the loaded settings.
void TF_Nota_Entrada_Detalhe::CriaTransporte() {
  TDataSource* fonte = DS_Nota();
  Q_ModalidadeFrete = QueryDaTela(this, "Q_ModalidadeFrete", kSqlModalidadeFrete);
  DS_ModalidadeFrete = FonteDe(this, "DS_ModalidadeFrete", Q_ModalidadeFrete);
  Q_ModalidadeTransporte = QueryDaTela(this, "Q_ModalidadeTransporte", kSqlModalidadesCategoria);
  pnlTipoFrete = Painel(this, "pnlTipoFrete", tbsTransporte);
  DBLookupComboBox2 = make<TDBLookupComboBox>(this, "DBLookupComboBox2", pnlTipoFrete);
  if (fonte) DBLookupComboBox2->bind(fonte, "TIPO_FRETE");
  // The list supplies the descriptions to choose from, while the note's TIPO_FRETE receives the
  // CODIGO of the chosen row.
  DBLookupComboBox2->ListSource = DS_ModalidadeFrete;
  DBLookupComboBox2->KeyField = "CODIGO";
  DBLookupComboBox2->ListField = "DESCRICAO";
  lbTipoFrete = RotuloDe(this, "lbTipoFrete", DBLookupComboBox2, "Modalidade Frete");
  Pn_ModalidadeTransporte = Painel(this, "Pn_ModalidadeTransporte", tbsTransporte);
  DBEdit17 =
      CampoDB(this, "DBEdit17", Pn_ModalidadeTransporte, fonte, "CODIGO_MODALIDADE_TRANSPORTE");
  lbModalidade = RotuloDe(this, "lbModalidade", DBEdit17, "Modalidade Transporte");
  DBEdit17->OnExit = [this](TObject* s) { DBEdit17Exit(s); };
  b_modalidade = Botao(this, "b_modalidade", Pn_ModalidadeTransporte, "", "Pesquisa Modalidade");
  b_modalidade->OnClick = [this](TObject* s) { b_modalidadeClick(s); };
  TextoDB(this, "DBTextModalidade", Pn_ModalidadeTransporte, fonte, "DESCRICAO_MODALIDADE_TRANSP");

  DBEdit19 = CampoDB(this, "DBEdit19", tbsTransporte, fonte, "ORIGEM_FRETE");
  RotuloDe(this, "lblDBEdit19", DBEdit19, "Município Origem");
  btnCidadeOrigem = Botao(this, "btnCidadeOrigem", tbsTransporte, "", "Pesquisa Município Origem");
  btnCidadeOrigem->OnClick = [this](TObject* s) { btnCidadeOrigemClick(s); };
  LigaF3(DBEdit19, btnCidadeOrigem);
  // Leaving the field covers a typed id. The search button calls the same handler itself, because
  // a value set by code does not pass through the field's exit.
  DBEdit19->OnExit = [this](TObject* s) { DBEdit19Exit(s); };
  TextoDB(this, "DBTextCidadeOrigem", tbsTransporte, fonte, "CID_ORIG_DESC");
  DBEdit22 = CampoDB(this, "DBEdit22", tbsTransporte, fonte, "DESTINO_FRETE");
  RotuloDe(this, "lblDBEdit22", DBEdit22, "Município Destino");
  btnCidadeDestino =
      Botao(this, "btnCidadeDestino", tbsTransporte, "", "Pesquisa Município Destino");
  btnCidadeDestino->OnClick = [this](TObject* s) { btnCidadeDestinoClick(s); };
  LigaF3(DBEdit22, btnCidadeDestino);
  DBEdit22->OnExit = [this](TObject* s) { DBEdit22Exit(s); };
  TextoDB(this, "DBTextCidadeDestino", tbsTransporte, fonte, "CID_DEST_DESC");
}

// Decides what the clerk may change by going through the note's model, its edit state and the
// category's row in that order. Locking depends on what the category imposes; writing the imposed
// values depends as well on the category or model having changed.
void TF_Nota_Entrada_Detalhe::ConfiguraModalidadeFrete() {
  if (!tbsTransporte->TabVisible) return;
  // The clerk picks the freight type whenever the tab shows, not only when
  // the category imposes one.
  if (!Q_ModalidadeFrete->Active()) {
    // Opened once and then kept, so the XML version is read at the first call alone. With the
    // parameters closed or empty, a null version is passed.
    Q_ModalidadeFrete->ParamByName("VERSAO_XML_NFE")
        .SetValue(Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                      ? Q_Parametros->FieldByName("VERSAO_XML_NFE")->Value()
                      : Variant());
    Q_ModalidadeFrete->Open();
  }
  TQuery* n = Nota();
  const std::string modelo = Trim(n->FieldByName("CODIGO_MODELO_DOCUMENTO")->AsString());
  auto livres = [this] {
    HabilitaPainelTransporte(pnlTipoFrete, lbTipoFrete, true);
    HabilitaPainelTransporte(Pn_ModalidadeTransporte, lbModalidade, true);
  };
  // Models 57, 63 and 67 go on to the category's rules. A note of model 55, for example, gets both
  // panels free and the category is not consulted.
  if (modelo != "57" && modelo != "63" && modelo != "67") {
    livres();
    return;
  }
  // Outside editing the imposed values could not be written, so the panels keep the state the last
  // call gave them.
  if (!EmEdicao(n)) return;
  // The query has to be closed first: it may still hold the row of the previous category, and the
  // new parameter takes effect on opening.
  Q_ModalidadeTransporte->Close();
  Q_ModalidadeTransporte->ParamByName("sequencial_categoria_entrada")
      .SetValue(n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
  Q_ModalidadeTransporte->Open();
  if (Q_ModalidadeTransporte->IsEmpty()) {
    livres();
    return;
  }
  // What changed since the screen was shown: the category or its model.
  const bool mudou =
      n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->AsString() !=
          v_sequencial_categoria_entrada_old.AsString() ||
      n->FieldByName("CODIGO_MODELO_DOCUMENTO")->AsString() != v_codigo_modelo_documento_old;
  const std::string tipoFrete = Trim(Q_ModalidadeTransporte->FieldByName("TIPO_FRETE")->AsString());
  if (!tipoFrete.empty()) {
    HabilitaPainelTransporte(pnlTipoFrete, lbTipoFrete, false);
    // With category and model as they were, the panel is locked but the stored value stays.
    // Writing it regardless would replace the freight type of a saved note each time the screen is
    // set up.
    if (mudou) n->FieldByName("TIPO_FRETE")->SetAsString(tipoFrete);
  } else {
    HabilitaPainelTransporte(pnlTipoFrete, lbTipoFrete, true);
  }
  // The two modalities are judged apart: a category can impose the freight type and leave the
  // transport modality to the clerk, or the reverse.
  const Variant modalidade =
      Q_ModalidadeTransporte->FieldByName("ID_MODALIDADE_TRANSPORTE")->Value();
  if (Trim(modalidade.AsString()).empty()) {
    HabilitaPainelTransporte(Pn_ModalidadeTransporte, lbModalidade, true);
    return;
  }
  HabilitaPainelTransporte(Pn_ModalidadeTransporte, lbModalidade, false);
  if (!mudou) return;
  // The category holds the modality's internal id and the note holds its code, so the id is
  // translated before it is stored.
  n->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")
      ->SetValue(BuscaValorCampo("VORTA_MAT.MODALIDADE_TRANSPORTE", "CODIGO_MODALIDADE_TRANSPORTE",
                                 "ID_MODALIDADE_TRANSPORTE", modalidade));
  // The code was set without the clerk leaving the field, so the field's exit steps are run by
  // hand.
  DBEdit17Exit(DBEdit17);
}

void TF_Nota_Entrada_Detalhe::btnCidadeOrigemClick(TObject*) {
  if (DBEdit19->CanFocus()) DBEdit19->SetFocus();
  const Variant cidade = F_PesquisaGlobal5->Open(kSqlPesquisaCidade, 1, "", pgWordSearch, 1, 2);
  // A search closed without a choice returns before Edit, so the note is not put into editing for
  // nothing.
  if (cidade.IsNull()) return;
  TQuery* n = Nota();
  // Needed for the assignment and also for DBEdit19Exit, which does nothing on a note that is not
  // being edited.
  if (!EmEdicao(n)) n->Edit();
  n->FieldByName("ORIGEM_FRETE")->SetValue(cidade);
  DBEdit19Exit(DBEdit19);
}

// Same path as the origin town, with its own field and name: pick, enter editing, store the id,
// then fetch the name.
void TF_Nota_Entrada_Detalhe::btnCidadeDestinoClick(TObject*) {
  if (DBEdit22->CanFocus()) DBEdit22->SetFocus();
  const Variant cidade = F_PesquisaGlobal5->Open(kSqlPesquisaCidade, 1, "", pgWordSearch, 1, 2);
  if (cidade.IsNull()) return;
  TQuery* n = Nota();
  if (!EmEdicao(n)) n->Edit();
  n->FieldByName("DESTINO_FRETE")->SetValue(cidade);
  DBEdit22Exit(DBEdit22);
}

// The town's name follows the id typed or picked; an id of no town (or
// none) leaves no name.
void TF_Nota_Entrada_Detalhe::DBEdit19Exit(TObject*) {
  TQuery* n = Nota();
  // Merely passing through the field on a note that is only being viewed must not write to it.
  if (!EmEdicao(n)) return;
  n->FieldByName("CID_ORIG_DESC")
      ->SetValue(BuscaValorCampo("VORTA_FIN.CIDADE", "DESCRICAO", "ID_CIDADE",
                                 n->FieldByName("ORIGEM_FRETE")->Value()));
}

// Keeps CID_DEST_DESC in step with DESTINO_FRETE, whether the id was typed or picked; outside
// editing it leaves both alone.
void TF_Nota_Entrada_Detalhe::DBEdit22Exit(TObject*) {
  TQuery* n = Nota();
  if (!EmEdicao(n)) return;
  n->FieldByName("CID_DEST_DESC")
      ->SetValue(BuscaValorCampo("VORTA_FIN.CIDADE", "DESCRICAO", "ID_CIDADE",
                                 n->FieldByName("DESTINO_FRETE")->Value()));
}

// True when at least one return bulletin of the note belongs to an order whose charge type is CT;
// a note without bulletins gives false.
bool TF_Nota_Entrada_Detalhe::BoletimPedidoCartao(double Sequencial_nota) {
  return !AbreQuery(kSqlBoletimPedidoCartao,
                    {{"SEQUENCIAL_NOTA_ENTRADA", Variant(Sequencial_nota)}})
              ->IsEmpty();
}

}  // namespace vorta

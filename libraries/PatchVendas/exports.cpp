// The exports of PatchVendas and its table of them. Screen exports take
// (ignored, modal flag) and create their screen through ExecutaForm. Print-layout exports are
// one-line forwarders to their layouts and join the table with them: configuration columns name
// them, so the table spells each exactly as exported.
#include <iterator>
#include <vector>

#include "edocs/cte/CTeTransmissao.h"
#include "edocs/lookups/U_CEP.h"
#include "edocs/lookups/U_SEFAZ.h"
#include "edocs/printing/U_ImprimeDocumento.h"
#include "edocs/printing/U_LayoutNotaFiscal.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/credito/U_Solicita_Alteracao_Limite_Credito.h"
#include "finance/recebimento/U_Recebimento_Titulo.h"
#include "frame/U_Library.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "integrations/freight_payment/WS_PamCard.h"
#include "integrations/route_planning/U_RoterizacaoVisilogWS.h"
#include "integrations/route_service/WSIntegracaoRavex.h"
#include "invoicing/U_Faturamento.h"
#include "layouts/avulsas/U_ImpressaoNotaAvulsaKantremoIlvaro.h"
#include "layouts/avulsas/U_ImpressaoNotaAvulsaZolvita.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane_Belquino.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane_Carvessi.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Pexaron.h"
#include "layouts/boletos/U_Nota_Faturada_Detalhe_Impressao.h"
#include "layouts/certificados/U_ImpressaoCertificadoAvulsoCortalvo.h"
#include "layouts/certificados/U_ImpressaoCertificadoAvulsoWistral.h"
#include "layouts/certificados/U_Impressao_Certificado_Avulso_Gorvane.h"
#include "layouts/certificados/U_Impressao_Certificado_Avulso_Nestavo.h"
#include "layouts/certificados/U_Impressao_Certificado_Avulso_Velmora.h"
#include "layouts/certificados/U_Impressao_Guia_Transito_Avulso_Gorvane.h"
#include "layouts/notas_entrada/U_Nota_Entrada_Impressao.h"
#include "layouts/notas_entrada/U_Rel_Nota_Entrada_Unica.h"
#include "layouts/notas_entrada/U_Relatorio_Recibo_Nota.h"
#include "libraries/shell/Shell.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_LiberacaoPreco.h"
#include "standalone/note/U_Nota_Avulsa.h"
#include "standalone/returns/U_AprovacaoTituloPagarDetalhe.h"
#include "standalone/returns/U_DevolucaoMercadoria.h"
#include "standalone/returns/U_ExportacaoProdutosExpedidos.h"

LIB_EXPORT void executa_faturamento(void*, bool modal) {
  vorta::RunExport([&] { vorta::ExecutaForm(vorta::F_Faturamento, modal); });
}

// The sales-order list as a screen of its own: no screen of the library opens
// it for display, so the host's menu reaches it here.
LIB_EXPORT void executa_digitacao_pedido(void*, bool modal) {
  vorta::RunExport([&] { vorta::ExecutaForm(vorta::F_DigitacaoPedido, modal); });
}

// The re-invoicing order of an occurrence bulletin, as the bulletin's screen
// opens it: no screen of the library holds a bulletin, so the host's menu
// reaches the company's bulletin that waits for re-invoicing here.
LIB_EXPORT void executa_refaturamento_boletim(void*, bool) {
  vorta::RunExport([&] { vorta::RefaturaPedidoDoBoletim(); });
}

// The price releases of a company as a list of their own, with the sheet
// that releases many products at once: the order screen keeps its list
// hidden, so the host's menu reaches it here.
LIB_EXPORT void executa_liberacao_preco(void*, bool modal) {
  vorta::RunExport([&] { vorta::ExecutaForm(vorta::F_LiberacaoPreco, modal); });
}

// The receivable titles, searched, ticked for their boletos, exported and
// listed: the library's screens only create the list hidden to reach one
// title's detail, so the host's menu reaches it here.
LIB_EXPORT void executa_titulo_receber(void*, bool modal) {
  vorta::RunExport([&] { vorta::ExecutaForm(vorta::F_Titulo_Receber_Novo, modal); });
}

// The settlement of receivable titles as the general batch tool, with its
// full search panel: the goods return opens it only in return mode, so the
// host's menu reaches it here.
LIB_EXPORT void executa_recebimento_titulo(void*, bool modal) {
  vorta::RunExport([&] { vorta::ExecutaForm(vorta::F_Recebimento_Titulo, modal); });
}

// The credit-limit change requests as a list of their own: the order entry
// makes the list only to reach a new request's detail, so the host's menu
// reaches it here.
LIB_EXPORT void executa_solicita_alteracao_limite_credito(void*, bool modal) {
  vorta::RunExport([&] { vorta::ExecutaForm(vorta::F_Solicita_Alteracao_Limite_Credito, modal); });
}

// The e-Doc console on the company's closed CT-e that wait to be sent or
// resolved, as the CT-e screens hand them over (key 15); always modal.
LIB_EXPORT void executa_edoc_cte(void*, bool) {
  vorta::RunExport([&] { vorta::GerenciaCTePendentes(); });
}

// The note print layouts, their list and detail: the e-Doc console only
// creates the list unshown for its paper, so the host's menu reaches it here.
LIB_EXPORT void executa_layout_nota_fiscal(void*, bool modal) {
  vorta::RunExport([&] { vorta::ExecutaForm(vorta::F_LayoutNotaFiscal, modal); });
}

// The document models, picked and filled on their own screen: the console
// prints its commitment term without it, so the host's menu reaches it here.
LIB_EXPORT void executa_imprime_documento(void*, bool modal) {
  vorta::RunExport([&] { vorta::ExecutaForm(vorta::F_ImprimeDocumento, modal); });
}

// A CNPJ asked at the taxpayer registry on its own dialog, with the reported
// postcode checked; no screen of the library opens the dialog, so the
// host's menu reaches it here. Always modal.
LIB_EXPORT void executa_consulta_novo_cnpj(void*, bool) {
  vorta::RunExport([&] { vorta::ExecutaConsultaNovoCNPJ(); });
}

// A postcode looked up by its address; no screen of the library opens the
// search, so the host's menu reaches it here. Always modal.
LIB_EXPORT void executa_pesquisa_cep(void*, bool) {
  vorta::RunExport([&] { vorta::ExecutaPesquisaCep(); });
}

// The unified incoming-note list, as the ERP's menu opens it; the list
// itself refuses unless the unified screens are switched on.
LIB_EXPORT void executa_nota_entrada(void*, bool modal) {
  vorta::RunExport([&] { vorta::ExecutaForm(vorta::F_Nota_Entrada_Novo, modal); });
}

// The stand-alone outgoing notes.
LIB_EXPORT void ex_nota_avulsa(void*, bool modal) {
  vorta::RunExport([&] { vorta::ExecutaForm(vorta::F_Nota_Avulsa, modal); });
}

// A customer's goods return, through its wizard.
LIB_EXPORT void executa_devolucao_mercadoria(void*, bool modal) {
  vorta::RunExport([&] { vorta::ExecutaForm(vorta::F_DevolucaoMercadoria, modal); });
}

// Sanitary certificates, by the name CONFIG_VORTA.imprime_certificado_inspecao holds.
using FormCertificado = vorta::TF_Rel_Nota_Avulsa_Certificado_Inspecao**;
LIB_EXPORT void ex_impressao_certificado_sanitario_gorvane(FormCertificado f) {
  vorta::RunExport([&] { vorta::Impressao_Certificado_Avulso_Gorvane(f); });
}
LIB_EXPORT void ex_impressao_certificado_sanitario_gorvane_plimvar(FormCertificado f) {
  vorta::RunExport([&] { vorta::Impressao_Certificado_Avulso_Gorvane_Plimvar(f); });
}
LIB_EXPORT void ex_impressao_certificado_sanitario_gorvane_hostrava(FormCertificado f) {
  vorta::RunExport([&] { vorta::Impressao_Certificado_Avulso_Gorvane_Hostrava(f); });
}
LIB_EXPORT void ex_ImpressaoCertificadoSanitarioGorvaneAldrevo(FormCertificado f) {
  vorta::RunExport([&] { vorta::ImpressaoCertificadoAvulsoGorvaneAldrevo(f); });
}
LIB_EXPORT void ex_impressao_certificado_sanitario_ondrea(FormCertificado f) {
  vorta::RunExport([&] { vorta::Impressao_Certificado_Avulso_Ondrea(f); });
}
LIB_EXPORT void ex_impressao_certificado_sanitario_nestavo(FormCertificado f) {
  vorta::RunExport([&] { vorta::Impressao_Certificado_Avulso_Nestavo(f); });
}
LIB_EXPORT void ex_impressao_certificado_sanitario_nestavonorte(FormCertificado f) {
  vorta::RunExport([&] { vorta::Impressao_Certificado_Avulso_NestavoNorte(f); });
}
LIB_EXPORT void ex_impressao_certificado_sanitario_brantel(FormCertificado f) {
  vorta::RunExport([&] { vorta::Impressao_Certificado_Avulso_Brantel(f); });
}
LIB_EXPORT void ex_impressao_certificado_sanitario_tavessa(FormCertificado f) {
  vorta::RunExport([&] { vorta::Impressao_Certificado_Avulso_Tavessa(f); });
}
LIB_EXPORT void ex_impressao_certificado_sanitario_rusmelo(FormCertificado f) {
  vorta::RunExport([&] { vorta::Impressao_Certificado_Avulso_Rusmelo(f); });
}
LIB_EXPORT void ex_impressao_guia_transito_nestavo(FormCertificado f) {
  vorta::RunExport([&] { vorta::Impressao_Guia_Transito_Avulso_Nestavo(f); });
}

// Transit permits, by the name CONFIG_VORTA.imprime_guia_transito holds.
LIB_EXPORT void ex_impressao_guia_transito_gorvane(FormCertificado f) {
  vorta::RunExport([&] { vorta::Impressao_Guia_Transito_Avulso_Gorvane(f); });
}
LIB_EXPORT void ex_impressao_guia_transito_gorvane_plimvar(FormCertificado f) {
  vorta::RunExport([&] { vorta::Impressao_Guia_Transito_Avulso_Gorvane_Plimvar(f); });
}
LIB_EXPORT void ex_ImpressaoGuiaTransitoGorvaneAldrevo(FormCertificado f) {
  vorta::RunExport([&] { vorta::ImpressaoGuiaTransitoAvulsoGorvaneAldrevo(f); });
}
LIB_EXPORT void ex_impressao_guia_transito_aldrevo(FormCertificado f) {
  vorta::RunExport([&] { vorta::Impressao_Guia_Transito_Avulso_Aldrevo(f); });
}
LIB_EXPORT void ex_impressao_guia_transito_kantrem(FormCertificado f) {
  vorta::RunExport([&] { vorta::Impressao_Guia_Transito_Avulso_Kantrem(f); });
}

// Certificates and permits of further customers.
LIB_EXPORT void ex_impressao_certificado_sanitario_wistral(FormCertificado f) {
  vorta::RunExport([&] { vorta::ImpressaoCertificadoAvulsoWistral(f); });
}
LIB_EXPORT void ex_ImpressaoGuiaTransitoWistral(FormCertificado f) {
  vorta::RunExport([&] { vorta::ImpressaoGuiaTransitoAvulsoWistral(f); });
}
LIB_EXPORT void ex_impressao_certificado_sanitario_driscan(FormCertificado f) {
  vorta::RunExport([&] { vorta::ImpressaoCertificadoAvulsoDriscan(f); });
}
LIB_EXPORT void ex_impressao_guia_transito_driscan(FormCertificado f) {
  vorta::RunExport([&] { vorta::ImpressaoGuiaTransitoAvulsoDriscan(f); });
}
LIB_EXPORT void ex_impressao_certificado_sanitario_velmora(FormCertificado f) {
  vorta::RunExport([&] { vorta::Impressao_Certificado_Avulso_Velmora(f); });
}
LIB_EXPORT void ex_impressaoGuiaTransitoFenwald(FormCertificado f) {
  vorta::RunExport([&] { vorta::impressaoGuiaTransitoAvulsoFenwald(f); });
}
LIB_EXPORT void ex_impressao_guia_transito_fenwald_urbenta(FormCertificado f) {
  vorta::RunExport([&] { vorta::impressaoGuiaTransitoAvulsoFenwaldUrbenta(f); });
}
LIB_EXPORT void ex_impressao_guia_transito_teskaro(FormCertificado f) {
  vorta::RunExport([&] { vorta::Impressao_Guia_Transito_Avulso_Teskaro(f); });
}

LIB_EXPORT void ex_impressao_certificado_sanitario_cortalvo(FormCertificado f) {
  vorta::RunExport([&] { vorta::ImpressaoCertificadoAvulsoCortalvo(f); });
}
LIB_EXPORT void ex_impressao_certificado_sanitario_avulso_sabrekbeef(FormCertificado f) {
  vorta::RunExport([&] { vorta::ImpressaoCertificadoAvulsoSabrekBeef(f); });
}
LIB_EXPORT void ex_impressao_certificado_sanitario_lorcavi_alimentos(FormCertificado f) {
  vorta::RunExport([&] { vorta::ImpressaoCertificadoAvulsoLorcaviAlimentos(f); });
}
LIB_EXPORT void ex_impressao_guia_transito_cortalvo(FormCertificado f) {
  vorta::RunExport([&] { vorta::ImpressaoGuiaTransitoAvulsoCortalvo(f); });
}
LIB_EXPORT void ex_impressao_guia_transito_avulso_sabrekbeef(FormCertificado f) {
  vorta::RunExport([&] { vorta::ImpressaoGuiaTransitoAvulsoSabrekBeef(f); });
}
LIB_EXPORT void ex_impressao_guia_transito_lorcavi_alimentos(FormCertificado f) {
  vorta::RunExport([&] { vorta::ImpressaoGuiaTransitoAvulsoLorcaviAlimentos(f); });
}

// Stand-alone note layouts, called by the host with an owner and its
// printer component.
LIB_EXPORT void ex_impressao_nota_avulsa_pexaron(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Pexaron(Owner, RD); });
}
LIB_EXPORT void ex_ImpressaoNotaAvulsaZolvita(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::ImpressaoNotaAvulsaZolvita(Owner, RD); });
}
LIB_EXPORT void ex_ImpressaoNotaAvulsaKantremoIlvaro(vorta::TComponent* Owner,
                                                     vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::ImpressaoNotaAvulsaKantremoIlvaro(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_avulsa_gorvane(vorta::TComponent* Owner, vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Gorvane(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_avulsa_gorvane_carvessi(vorta::TComponent* Owner,
                                                          vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Gorvane_Carvessi(Owner, RD); });
}
LIB_EXPORT void ex_impressao_nota_avulsa_gorvane_belquino(vorta::TComponent* Owner,
                                                          vorta::TRDprint* RD) {
  vorta::RunExport([&] { vorta::Impressao_Nota_Avulsa_Gorvane_Belquino(Owner, RD); });
}

namespace vorta {
// The tables of the exports kept in files of their own.
ExportTable ExportsLayoutsBancos();
ExportTable ExportsLayoutsNotasSaida();
ExportTable ExportsLayoutsAvulsas();
ExportTable ExportsLayoutsNotasSaida2();
}  // namespace vorta

namespace {

const vorta::ExportEntry kOwnExports[] = {
    {"executa_faturamento", reinterpret_cast<void*>(&executa_faturamento)},
    {"executa_edoc_cte", reinterpret_cast<void*>(&executa_edoc_cte)},
    {"executa_digitacao_pedido", reinterpret_cast<void*>(&executa_digitacao_pedido)},
    {"executa_liberacao_preco", reinterpret_cast<void*>(&executa_liberacao_preco)},
    {"executa_titulo_receber", reinterpret_cast<void*>(&executa_titulo_receber)},
    {"executa_recebimento_titulo", reinterpret_cast<void*>(&executa_recebimento_titulo)},
    {"executa_solicita_alteracao_limite_credito",
     reinterpret_cast<void*>(&executa_solicita_alteracao_limite_credito)},
    {"executa_refaturamento_boletim", reinterpret_cast<void*>(&executa_refaturamento_boletim)},
    {"executa_layout_nota_fiscal", reinterpret_cast<void*>(&executa_layout_nota_fiscal)},
    {"executa_imprime_documento", reinterpret_cast<void*>(&executa_imprime_documento)},
    {"executa_consulta_novo_cnpj", reinterpret_cast<void*>(&executa_consulta_novo_cnpj)},
    {"executa_pesquisa_cep", reinterpret_cast<void*>(&executa_pesquisa_cep)},
    {"ex_nota_avulsa", reinterpret_cast<void*>(&ex_nota_avulsa)},
    {"executa_devolucao_mercadoria", reinterpret_cast<void*>(&executa_devolucao_mercadoria)},
    {"executa_nota_entrada", reinterpret_cast<void*>(&executa_nota_entrada)},
    {"ex_impressao_certificado_sanitario_gorvane",
     reinterpret_cast<void*>(&ex_impressao_certificado_sanitario_gorvane)},
    {"ex_impressao_certificado_sanitario_gorvane_plimvar",
     reinterpret_cast<void*>(&ex_impressao_certificado_sanitario_gorvane_plimvar)},
    {"ex_impressao_certificado_sanitario_gorvane_hostrava",
     reinterpret_cast<void*>(&ex_impressao_certificado_sanitario_gorvane_hostrava)},
    {"ex_ImpressaoCertificadoSanitarioGorvaneAldrevo",
     reinterpret_cast<void*>(&ex_ImpressaoCertificadoSanitarioGorvaneAldrevo)},
    {"ex_impressao_certificado_sanitario_ondrea",
     reinterpret_cast<void*>(&ex_impressao_certificado_sanitario_ondrea)},
    {"ex_impressao_certificado_sanitario_nestavo",
     reinterpret_cast<void*>(&ex_impressao_certificado_sanitario_nestavo)},
    {"ex_impressao_certificado_sanitario_nestavonorte",
     reinterpret_cast<void*>(&ex_impressao_certificado_sanitario_nestavonorte)},
    {"ex_impressao_certificado_sanitario_brantel",
     reinterpret_cast<void*>(&ex_impressao_certificado_sanitario_brantel)},
    {"ex_impressao_certificado_sanitario_tavessa",
     reinterpret_cast<void*>(&ex_impressao_certificado_sanitario_tavessa)},
    {"ex_impressao_certificado_sanitario_rusmelo",
     reinterpret_cast<void*>(&ex_impressao_certificado_sanitario_rusmelo)},
    {"ex_impressao_guia_transito_nestavo",
     reinterpret_cast<void*>(&ex_impressao_guia_transito_nestavo)},
    {"ex_impressao_guia_transito_gorvane",
     reinterpret_cast<void*>(&ex_impressao_guia_transito_gorvane)},
    {"ex_impressao_guia_transito_gorvane_plimvar",
     reinterpret_cast<void*>(&ex_impressao_guia_transito_gorvane_plimvar)},
    {"ex_ImpressaoGuiaTransitoGorvaneAldrevo",
     reinterpret_cast<void*>(&ex_ImpressaoGuiaTransitoGorvaneAldrevo)},
    {"ex_impressao_guia_transito_aldrevo",
     reinterpret_cast<void*>(&ex_impressao_guia_transito_aldrevo)},
    {"ex_impressao_guia_transito_kantrem",
     reinterpret_cast<void*>(&ex_impressao_guia_transito_kantrem)},
    {"ex_impressao_certificado_sanitario_wistral",
     reinterpret_cast<void*>(&ex_impressao_certificado_sanitario_wistral)},
    {"ex_ImpressaoGuiaTransitoWistral", reinterpret_cast<void*>(&ex_ImpressaoGuiaTransitoWistral)},
    {"ex_impressao_certificado_sanitario_driscan",
     reinterpret_cast<void*>(&ex_impressao_certificado_sanitario_driscan)},
    {"ex_impressao_guia_transito_driscan",
     reinterpret_cast<void*>(&ex_impressao_guia_transito_driscan)},
    {"ex_impressao_certificado_sanitario_velmora",
     reinterpret_cast<void*>(&ex_impressao_certificado_sanitario_velmora)},
    {"ex_impressaoGuiaTransitoFenwald", reinterpret_cast<void*>(&ex_impressaoGuiaTransitoFenwald)},
    {"ex_impressao_guia_transito_fenwald_urbenta",
     reinterpret_cast<void*>(&ex_impressao_guia_transito_fenwald_urbenta)},
    {"ex_impressao_guia_transito_teskaro",
     reinterpret_cast<void*>(&ex_impressao_guia_transito_teskaro)},
    {"ex_impressao_certificado_sanitario_cortalvo",
     reinterpret_cast<void*>(&ex_impressao_certificado_sanitario_cortalvo)},
    {"ex_impressao_certificado_sanitario_avulso_sabrekbeef",
     reinterpret_cast<void*>(&ex_impressao_certificado_sanitario_avulso_sabrekbeef)},
    {"ex_impressao_certificado_sanitario_lorcavi_alimentos",
     reinterpret_cast<void*>(&ex_impressao_certificado_sanitario_lorcavi_alimentos)},
    {"ex_impressao_guia_transito_cortalvo",
     reinterpret_cast<void*>(&ex_impressao_guia_transito_cortalvo)},
    {"ex_impressao_guia_transito_avulso_sabrekbeef",
     reinterpret_cast<void*>(&ex_impressao_guia_transito_avulso_sabrekbeef)},
    {"ex_impressao_guia_transito_lorcavi_alimentos",
     reinterpret_cast<void*>(&ex_impressao_guia_transito_lorcavi_alimentos)},
    {"ex_impressao_nota_avulsa_pexaron",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_pexaron)},
    {"ex_ImpressaoNotaAvulsaZolvita", reinterpret_cast<void*>(&ex_ImpressaoNotaAvulsaZolvita)},
    {"ex_ImpressaoNotaAvulsaKantremoIlvaro",
     reinterpret_cast<void*>(&ex_ImpressaoNotaAvulsaKantremoIlvaro)},
    {"ex_impressao_nota_avulsa_gorvane",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_gorvane)},
    {"ex_impressao_nota_avulsa_gorvane_carvessi",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_gorvane_carvessi)},
    {"ex_impressao_nota_avulsa_gorvane_belquino",
     reinterpret_cast<void*>(&ex_impressao_nota_avulsa_gorvane_belquino)},
};

// The library's own steps of its main block: the screens of other areas
// that its screens open.
void InstalaTelas() {
  // The e-doc cancellation moves a cancelled note's boxes with the library's
  // own transfer screen.
  vorta::InstalaTransferenciaExpedicao();
  // The console's "Certificados" opens the certificate form of the layouts.
  vorta::InstalaCertificadoInspecao();
  // The invoiced and stand-alone notes' "&Boleto" opens the boleto print dialog.
  vorta::InstalaBoletosNotaFaturada();
  // A receivable title's detail opens the return detail of its order.
  vorta::InstalaDetalhesDevolucao();
  // The incoming-note list's "Imprime Nota" asks the print layouts' dialog.
  vorta::TF_Nota_Entrada_Novo::DialogoImpressao = [](vorta::TF_Nota_Entrada_Novo& lista,
                                                     double& propriedade) {
    vorta::Owned<vorta::TF_Nota_Entrada_Impressao> dialogo(
        vorta::make<vorta::TF_Nota_Entrada_Impressao>(&lista, "F_Nota_Entrada_Impressao", nullptr,
                                                      lista.DS_Nota_Entrada));
    dialogo->ShowModal();
    propriedade = dialogo->id_propriedade;
    return dialogo->Confirmado;
  };
  // Its "Relatório" and "Recibo" open the layouts' report dialog and receipt.
  vorta::TF_Nota_Entrada_Novo::RelatorioNota = &vorta::RelatorioNotaEntradaUnica;
  vorta::TF_Nota_Entrada_Novo::ReciboNota = &vorta::ReciboNotaConfirmado;
  // The outside SOAP services are described to the SOAP client once.
  vorta::RegistraWSIntegracaoRavex();
  vorta::RegistraWS_PamCard();
  vorta::RegistraRoterizacaoVisilogWS();
}

// The main block: runs once when the host loads the library.
__attribute__((constructor)) void MainBlock() {
  static const std::vector<vorta::ExportEntry> kExports = [] {
    std::vector<vorta::ExportEntry> t(std::begin(kOwnExports), std::end(kOwnExports));
    for (vorta::ExportTable outra :
         {vorta::ExportsLayoutsBancos(), vorta::ExportsLayoutsNotasSaida(),
          vorta::ExportsLayoutsAvulsas(), vorta::ExportsLayoutsNotasSaida2()})
      t.insert(t.end(), outra.begin(), outra.end());
    return t;
  }();
  vorta::LibraryLoaded(kExports, &InstalaTelas);
}

}  // namespace

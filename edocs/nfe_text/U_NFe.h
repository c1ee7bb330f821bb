#pragma once
// " Nota Fiscal Eletrônica": the generator of the pipe-separated NF-e text
// file that an outside NF-e emitter imports. For the requested notes of one
// kind it reads the emitter parameters of the company, builds each note's
// records (A, B, C, E, G, items, W, X, Y, Z), keeps the note's last text in
// its stored copy, writes every note into one file in the folder the
// parameters name and lists in TF_NFe_Msg the requested notes for which no
// text was made. The web emitter (TIPO_EMISSOR 1) only gets the notes'
// NF-e ids under VORTA.CLAUSULA_IN key 2 while the run lasts.
//
// With IMPRIME_DANFE_CONFERENCIA 1 an interactive run then previews the
// conference copy of those notes (Relatorio); for the web emitter, when it
// found notes, the user is asked whether to transmit them and on Yes the
// emitter's page (IP_NFE, PORTA_NFE) opens in the browser.
//
// Kinds served: "F" (invoiced from a shipment), "A" (stand-alone), "DE"
// (return to a supplier), "DS" (client return), "FE" (cattle settlement),
// "ES" (incoming supplies) and "EC" (a cooperative member's milk); the
// stand-alone, return and settlement notes name the notes they refer to.
// The caller creates the form owned by its own form, calls gerarNFe once and
// frees it. Failures are raised with the step's message and the cause; the
// stored copies of notes written before the failure stay, no file is written.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Forms.h"

namespace vorta {

class TBandedReport;
class TDataSetPipeline;
class TLabel;
class TProgressBar;
class TQuery;
class TReportItem;

class TF_NFe : public TForm {
 public:
  explicit TF_NFe(TComponent* owner);
  ~TF_NFe() override;

  TLabel* lblBuscandoNFs{};
  TLabel* lblMontandoNFe{};
  TLabel* lblGravandoNFe{};
  TProgressBar* GaugeProgressao{};
  TQuery* Q_NF{};  // the notes of the run

  // The kinds of note: "F" invoiced from a shipment, "A" stand-alone,
  // "DE" return to a supplier, "DS" client return, "FE" cattle settlement,
  // "ES" supplies, "EC" cooperative milk. nronf holds the note keys, of which
  // the first `count` (at most 200) are used; nfini is the first number to
  // write in homologation for kind "F", -1 for none.
  void gerarNFe(const std::vector<double>& nronf, int count, const std::string& tpnf, double nfini,
                int funcaoEmissor);

  // The file the last run wrote (full path); empty when it wrote none.
  std::string ArquivoGerado;

  // The conference copy of the notes under key 2: a note per group, its
  // instalments in the group band, its items in the detail band.
  std::unique_ptr<TBandedReport> Relatorio;
  TQuery *Q_Relatorio{}, *Q_RelatorioFatura{}, *Q_RelatorioItens{};
  TReportItem* ppImageLogo{};
  void RelatorioBeforePrint();
  void ppGroupHeaderBand2BeforePrint();
  void ppDetailBand2BeforePrint();

 private:
  void criaRelatorio();
  // Steps after the file: the conference copy, then the web emitter's
  // question; `funcaoEmissor` and the parameters as the run read them.
  void conferencia(int funcaoEmissor, int tipoEmissor, int imprimeConferencia,
                   const std::string& ip, const std::string& porta);
  std::unique_ptr<TDataSetPipeline> pipelineRelatorio_, pipelineFatura_, pipelineItens_;
  bool logoCarregado_ = false;
};

}  // namespace vorta

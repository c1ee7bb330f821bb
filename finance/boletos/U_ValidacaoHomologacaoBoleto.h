#pragma once
// The homologation of an account's boleto configuration. While an account
// and collection species are in homologation every boleto stores the
// fingerprint of the configuration it was printed with (the homologation
// key, scrambled) and a history row; once homologated, every boleto
// compares the configuration in use with the stored key and records each
// field that changed in VORTA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO, which
// holds the divergences of the last check only.
//
// A field's "|" and "\" are escaped in the key, so a value holding the
// separator cannot shift the fields after it.
#include <string>
#include <vector>

namespace vorta {

class TF_eDocImpressaoBoleto;

// Runs the check for the title the generator's query stands on.
void ValidaHomologacaoBoleto(TF_eDocImpressaoBoleto& Gerador);
// Raises, with the reason, when that check will need the installation's
// scrambler key and none is configured: asked before the title takes its
// number at the bank, which a boleto refused afterwards would lose.
void ConfereChaveHomologacao(TF_eDocImpressaoBoleto& Gerador);
bool ExisteDivergenciaHomologacao();
// The 58 fields of the key, in order, and their labels.
std::vector<std::string> CamposChaveHomologacao(TF_eDocImpressaoBoleto& Gerador);
const std::vector<std::string>& RotulosChaveHomologacao();
// Joins with "|" escaping each field, and splits back.
std::string JuntaChave(const std::vector<std::string>& Campos);
std::vector<std::string> SeparaChave(const std::string& Texto);

}  // namespace vorta
